// @ts-check
// A line as a terminal's line mode reads it, fed one whole key at a time
// (the game cuts the keys): typed characters are echoed, Backspace takes
// back the last one however many cells it takes, Ctrl-U the whole line,
// Enter ends it and moves to the next line. Control keys and escape
// sequences are neither echoed nor kept. At most `capacity` bytes are kept.
// On a narrow screen a name may wrap: the terminal's Backspace then steps
// back over the line's end (reverse wraparound, on while a line is typed).
// Pure: it gives the echo to write, and writes nothing itself.

const ENTER = 0x0d;
const NEWLINE = 0x0a;
const BACKSPACE = 0x7f;
const CONTROL_H = 0x08;
const KILL_LINE = 0x15;  // Ctrl-U
const ESCAPE = 0x1b;

export const reverseWrapOn = '\x1b[?45h';
export const reverseWrapOff = '\x1b[?45l';

const encoder = new TextEncoder();
const strictDecoder = new TextDecoder('utf-8', { fatal: true });

// How many cells a character takes on the screen, by the terminal's own
// (Unicode 6) widths: two for the wide CJK forms, none for a combining
// mark, else one.
const wideCharacter = /[\u1100-\u115f\u2e80-\u303e\u3041-\u33ff\u3400-\u4dbf\u4e00-\u9fff\ua000-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe6f\uff00-\uff60\uffe0-\uffe6\u{20000}-\u{3fffd}]/u;
const unseenCharacter = /^[\p{Mn}\p{Me}\u200b-\u200f]$/u;

/** @param {string} character */
export function cellsOf(character) {
  if (unseenCharacter.test(character)) return 0;
  return wideCharacter.test(character) ? 2 : 1;
}

// The character a key types, or null for a key that types none: a control
// byte, an escape sequence, a stray byte, a character cut short, a C1
// control.
/** @param {Uint8Array} key */
function typedCharacter(key) {
  if (key.length === 0 || key[0] === ESCAPE) return null;
  let character;
  try {
    character = strictDecoder.decode(key);
  } catch {
    return null;
  }
  const code = /** @type {number} */ (character.codePointAt(0));
  const typed = code >= 0x20 && code !== 0x7f && !(code >= 0x80 && code < 0xa0);
  return typed && [...character].length === 1 ? character : null;
}

/**
 * @typedef {{ echo: string, line: Uint8Array | null }} KeyResult
 *   What a key does: the text to write back, and the finished line when
 *   the key ended it.
 */

export function lineEditor() {
  /** @type {string[]} */
  let characters = [];
  let size = 0;
  let started = false;

  const erasure = () => {
    const character = /** @type {string} */ (characters.pop());
    size -= encoder.encode(character).length;
    const cells = cellsOf(character);
    return '\b'.repeat(cells) + ' '.repeat(cells) + '\b'.repeat(cells);
  };

  return {
    /**
     * @param {Uint8Array} key one whole key's bytes
     * @param {number} capacity the most bytes a line keeps
     * @returns {KeyResult}
     */
    key(key, capacity) {
      let echo = started ? '' : reverseWrapOn;
      started = true;
      const only = key.length === 1 ? key[0] : -1;
      if (only === ENTER || only === NEWLINE) {
        const line = encoder.encode(characters.join(''));
        characters = [];
        size = 0;
        started = false;
        return { echo: `${echo}${reverseWrapOff}\r\n`, line };
      }
      if (only === BACKSPACE || only === CONTROL_H) {
        if (characters.length > 0) echo += erasure();
      } else if (only === KILL_LINE) {
        while (characters.length > 0) echo += erasure();
      } else {
        const character = typedCharacter(key);
        if (character !== null && size + key.length <= capacity) {
          characters.push(character);
          size += key.length;
          echo += character;
        }
      }
      return { echo, line: null };
    },
  };
}
