// The line editor's table: what each run of keys echoes and which line it
// gives. Keys are whole keys, as the game cuts them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lineEditor, reverseWrapOn, reverseWrapOff } from './line_editor.js';

const encoder = new TextEncoder();
const ENTER = '\r';
const BACKSPACE = '\x7f';
const CONTROL_H = '\b';
const CONTROL_U = '\x15';
const END = `${reverseWrapOff}\r\n`;

// Each key a string (its UTF-8 bytes) or an array of bytes.
/** @param {string | number[]} key */
const bytesOf = (key) => (typeof key === 'string' ? encoder.encode(key) : Uint8Array.from(key));

const cases = [
  { name: 'typed letters are echoed and Enter gives them', keys: ['A', 'n', 'n', ENTER],
    echo: `${reverseWrapOn}Ann${END}`, line: 'Ann' },
  { name: 'a newline ends a line as Enter does', keys: ['B', '\n'], echo: `${reverseWrapOn}B${END}`, line: 'B' },
  { name: 'Backspace takes back the last character', keys: ['A', 'x', BACKSPACE, 'l', ENTER],
    echo: `${reverseWrapOn}Ax\b \bl${END}`, line: 'Al' },
  { name: 'Ctrl-H is a Backspace', keys: ['A', 'x', CONTROL_H, ENTER], echo: `${reverseWrapOn}Ax\b \b${END}`, line: 'A' },
  { name: 'Backspace over a two-byte character takes it whole', keys: ['B', 'é', BACKSPACE, ENTER],
    echo: `${reverseWrapOn}Bé\b \b${END}`, line: 'B' },
  { name: 'Backspace over a wide character wipes both its cells', keys: ['漢', BACKSPACE, ENTER],
    echo: `${reverseWrapOn}漢\b\b  \b\b${END}`, line: '' },
  { name: 'Backspace over 🐒 takes all four bytes', keys: ['A', '🐒', '🐒', BACKSPACE, ENTER],
    echo: `${reverseWrapOn}A🐒🐒\b \b${END}`, line: 'A🐒' },
  { name: 'Backspace on an empty line does nothing', keys: [BACKSPACE, 'Z', ENTER],
    echo: `${reverseWrapOn}Z${END}`, line: 'Z' },
  { name: 'Ctrl-U erases the whole line', keys: ['B', 'o', '漢', CONTROL_U, 'A', ENTER],
    echo: `${reverseWrapOn}Bo漢\b\b  \b\b\b \b\b \bA${END}`, line: 'A' },
  { name: 'an escape sequence is no character: neither echoed nor kept', keys: ['A', '\x1b[A', '\x1bOP', '\x1b', 'b', ENTER],
    echo: `${reverseWrapOn}Ab${END}`, line: 'Ab' },
  { name: 'control keys and a stray byte are not kept', keys: ['\x01', '\x1f', [0xff], [0xc3], 'q', ENTER],
    echo: `${reverseWrapOn}q${END}`, line: 'q' },
  { name: 'a C1 control is not kept', keys: ['\u0080', '\u0085', '\u009f', 'q', ENTER], echo: `${reverseWrapOn}q${END}`, line: 'q' },
  { name: 'a space, ~ and a no-break space are characters', keys: ['A', ' ', '~', '\u00a0', ENTER],
    echo: `${reverseWrapOn}A ~\u00a0${END}`, line: 'A ~\u00a0' },
  { name: 'a key of two characters is no one key\'s character: not kept', keys: ['ab', 'c', ENTER],
    echo: `${reverseWrapOn}c${END}`, line: 'c' },
  { name: 'a combining mark is kept and takes no cell: Backspace over it moves back over none',
    keys: ['e', '\u0301', BACKSPACE, ENTER], echo: `${reverseWrapOn}e\u0301${END}`, line: 'e' },
  { name: 'a zero-width space likewise', keys: ['a', '\u200b', BACKSPACE, BACKSPACE, ENTER],
    echo: `${reverseWrapOn}a\u200b\b \b${END}`, line: '' },
  { name: 'a wide character beyond the first plane takes two cells', keys: ['\u{20000}', BACKSPACE, 'x', ENTER],
    echo: `${reverseWrapOn}\u{20000}\b\b  \b\bx${END}`, line: 'x' },
  { name: 'a character that would pass the capacity is dropped, a smaller one still fits', capacity: 4,
    keys: ['a', 'b', 'c', '🐒', 'd', 'e', ENTER], echo: `${reverseWrapOn}abcd${END}`, line: 'abcd' },
  { name: 'Enter alone gives an empty line', keys: [ENTER], echo: `${reverseWrapOn}${END}`, line: '' },
];

for (const { name, keys, echo, line, capacity = 256 } of cases) {
  test(`line editing: ${name}`, () => {
    const editor = lineEditor();
    let echoed = '';
    const lines = [];
    for (const key of keys) {
      const result = editor.key(bytesOf(key), capacity);
      echoed += result.echo;
      if (result.line !== null) lines.push(new TextDecoder().decode(result.line));
    }
    assert.equal(echoed, echo);
    assert.deepEqual(lines, [line]);
  });
}

test('line editing: after Enter the next line starts afresh', () => {
  const editor = lineEditor();
  for (const key of ['A', 'n', 'n', ENTER]) editor.key(bytesOf(key), 256);
  const first = editor.key(bytesOf('B'), 256);
  assert.equal(first.echo, `${reverseWrapOn}B`);
  assert.deepEqual(editor.key(bytesOf(ENTER), 256).line, encoder.encode('B'));
});
