#!/usr/bin/env python3
"""The fuzz targets' first inputs, written into a folder per target.

They are the inputs the test suite already plays: the scripted runs of the
transcript and stress tests, the name and key tables, and the arithmetic's
edge cases as moves. The committed corpus is what libFuzzer's merge keeps of
these and of what fuzzing found (see run.sh).

Usage: seeds.py FOLDER   (makes FOLDER/game, FOLDER/names, ...)
"""

import pathlib
import sys

UTF8, SINGLE_BYTE, SHIFT_JIS, GBK, KOREAN, BIG5 = range(6)

TRANSCRIPTS = pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e" / "transcripts"


def typed_in(transcript):
    """What a piped transcript's game is typed, kept beside the transcript."""
    return (TRANSCRIPTS / f"{transcript}.in").read_bytes()


# The game: encoding, draw count, draws, then what is typed.
MENU_TOUR = typed_in("menu_tour")
TWO_PLAYER = typed_in("two_player_game")
STRESS_TWO_PLAYER = (b"42x2Bartholomew Fitzgerald the Third\n\xc3\x89milie \xe2\x82\xac\n"
                     b"Oo\x7fx7*3+1*3-2/0/4+5q6*6/8+a+9-0 3")
CRLF_NAMES = (b"22M\xc3\xb6nkey \xc2\x9b\xf0\x9f\x90\x92 Fan\x1b Club M.\r\n" + b"\xc3\xa9" * 20 +
              b"\t\xc3\xb1and\xc3\xba\r\ne 0+1+2+3+4+5+6+7+8+9 3")


def one_player(level, draws):
    return bytes([UTF8, len(draws)]) + bytes(draws) + (
        b"21Mara\n" + str(level).encode() + b"o 5" + b" +0 +1 +2 +3 +4 +5 +6 +7 +8 +9" * 3 + b" 3")


GAMES = {
    "menu_tour": bytes([UTF8, 0]) + MENU_TOUR,
    "two_player": bytes([UTF8, 0]) + TWO_PLAYER,
    "stress_two_player": bytes([UTF8, 0]) + STRESS_TWO_PLAYER,
    "crlf_names": bytes([UTF8, 0]) + CRLF_NAMES,
    "shift_jis_names": bytes([SHIFT_JIS, 0]) + b"22\x93\xfa\x96\x7b\x81\nA\x81\ne 1*2 ",
    "blindfolded": one_player(1, [0, 3, 1, 7, 2, 2, 3, 9, 0, 0, 1, 4]),
    "eye_patch": one_player(2, [2, 8, 3, 1, 0, 0, 1, 5]),
    "barrel": one_player(3, [1, 2, 3, 4, 5, 6, 7, 8]),
    "end_of_input_mid_line": bytes([UTF8, 0]) + b"22Ann",
}

NAMES = {
    "utf8_letters_and_emoji": bytes([UTF8]) + "Mönkey 🐒 Fan Club M.".encode(),
    "utf8_too_long": bytes([UTF8]) + b"Bartholomew Fitzgerald the Third",
    "utf8_lone_leads": bytes([UTF8]) + b"ABCDEFGHIJKLMNOPQ\xc3\xc3\xc3",
    "utf8_c1_and_controls": bytes([UTF8]) + b"A\xc2\x85B\x1b[31mC\x9bD\r",
    "utf8_surrogate_and_overlong": bytes([UTF8]) + b"\xed\xa0\x80\xc0\xaf\xf4\x90\x80\x80",
    "single_byte_umlaut": bytes([SINGLE_BYTE]) + b"M\x81ller\x7f\x01",
    "shift_jis_pair_cut": bytes([SHIFT_JIS]) + b"\x93\xfa\x96\x7b\x81",
    "gbk_pairs": bytes([GBK]) + b"\xd6\xd0\xce\xc4\x81\x30",
    "korean_pairs": bytes([KOREAN]) + b"\xb0\xa1\x81\x41\xfe",
    "big5_pairs": bytes([BIG5]) + b"\xa4\xa4\xa4\xe5\xa1\x80",
    # Each byte range's edges, a byte inside it next to one just outside: a
    # range off by one keeps or drops a character it should not.
    "utf8_range_edges": bytes([UTF8]) + b"\xc2\x9f\xc2\xa0\xc1\x80\xdf\xbf\xe0\x9f\x80\xe0\xa0\x80"
                                        b"\xed\x9f\xbf\xed\xa0\x80\xf0\x8f\x80\x80\xf4\x8f\xbf\xbf\xf4\x90\x80\x80"
                                        b"\xc3\x80\xf3\xa0\x80\x80",
    "shift_jis_range_edges": bytes([SHIFT_JIS]) + b"\x80\x40\x81\x3f\x81\x40\x9f\x7e\x9f\x7f\xa0\xdf\xe0\x80"
                                                  b"\xfc\xfc\xfc\xfd\xfd\x40",
    "gbk_range_edges": bytes([GBK]) + b"\x80\x40\x81\x3f\x81\x40\x81\x7e\x81\x7f\x81\x80\xfe\xfe\xfe\xff\xff",
    "korean_range_edges": bytes([KOREAN]) + b"\x81\x40\x81\x41\x81\x5a\x81\x5b\x81\x60\x81\x61\x81\x7a"
                                            b"\x81\x7b\x81\x80\x81\x81\xfe\xfe",
    "big5_range_edges": bytes([BIG5]) + b"\xa4\x3f\xa4\x40\xa4\x7e\xa4\x7f\x81\xa0\x81\xa1\xfe\xfe\xff",
}

KEYS = {
    "ascii": b"1e*\r\x7f\t",
    "escapes": b"\x1b\x1b[A7\x1bOP\x1bx1\x1b[1;5",
    "csi_cut_by_enter": b"\x1b[1\r",
    "utf8_characters": b"\xc3\xa91\xe6\x95\xb0\xf0\x9f\x90\x922\xc4\xab",
    "malformed_utf8": b"\xa91\xc0\xaf\xe0\x80\xaf\xed\xa0\x80\xf4\x90\x80\x80\xf5\x80\xe91",
    "cut_short": b"\xe6\x95\x1b[B\x1b\xc3\xa9\xf0\x9f\x90",
    "long_csi": b"\x1b[" + b"1;" * 20 + b"~",
    # Each byte range's edges: a byte inside it next to one just outside.
    "utf8_range_edges": b"\xc1\x80\xc2\x80\xdf\xbf\xe0\x9f\x80\xe0\xa0\x80\xed\x9f\xbf\xed\xa0\x80"
                        b"\xef\xbf\xbf\x80\xf0\x8f\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\xf4\x90\x80\x80"
                        b"\xe2\x82\xc0\xc3\x7f\xc3\xbf\xc3\x80\xf3\xa0\x80\x80",
    "escape_range_edges": b"\x1b[\x1f\x1b[ ?@\x1b[~\x1b[\x7f\x1bO\x1f\x1bO1~\x1bO @\x1bO~\x1b\x1f\x1b \x1b~\x1b\x7f",
    # Five bytes an event: pressed, virtual key (low, high), UTF-16 unit.
    "console_events": bytes([1, 0x41, 0, 0x61, 0, 0, 0x41, 0, 0x61, 0, 1, 0x26, 0, 0, 0,
                             1, 0, 0, 0x3d, 0xd8, 1, 0, 0, 0x12, 0xdc, 0, 0x12, 0, 0x31, 0]),
    # A key on each side of every edge of the keys that count.
    "console_key_edges": b"".join(bytes([1, key, 0, 0, 0]) for key in (0x0B, 0x0C, 0x0D, 0x12, 0x13, 0x14, 0x1A, 0x1B,
                                                                       0x1C, 0x20, 0x21, 0x2F, 0x30, 0x6F, 0x70,
                                                                       0x87, 0x88)),
}


def moves(start, *pairs):
    """A game's start digit and moves, as the numbers target reads them."""
    body = bytes([start]) + b"".join(bytes(["+-*/".index(op), digit]) for op, digit in pairs)
    return bytes([len(body)]) + body


NUMBERS = {
    "seven_over_three_minus_one": moves(7, ("/", 3), ("-", 1)),
    "six_over_five_minus_one": moves(6, ("/", 5), ("-", 1)),
    "nine_over_four_minus_two": moves(9, ("/", 4), ("-", 2)),
    "largest_game": moves(1, ("+", 2), ("*", 3), ("*", 4), ("*", 5), ("*", 6), ("*", 7), ("*", 8), ("*", 9)),
    "most_negative_game": moves(0, ("-", 1), ("-", 2), ("*", 3), ("*", 4), ("*", 5), ("*", 6), ("*", 7),
                                ("*", 8), ("*", 9)),
    "halves": moves(1, ("/", 2), ("/", 4), ("*", 3), ("/", 8)),
    "beyond_a_game": bytes([0]) + bytes([2, 9]) * 12,
    "tiny_doubles": bytes([0]) + bytes(8) +
    b"\x00\x00\x00\x00\x00\x00\xf0\x3e",
}


def main():
    root = pathlib.Path(sys.argv[1])
    for target, seeds in (("game", GAMES), ("names", NAMES), ("keys", KEYS), ("numbers", NUMBERS)):
        folder = root / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
