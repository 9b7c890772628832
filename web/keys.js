// @ts-check
// The bytes a key sends to the game, as a terminal sends them: the one
// place the page writes them down, for the keyboard (typing.js) and the
// pad (pad.js) alike, so the game decides every key the same way.

export const ESC = '\x1b';
export const ENTER = '\r';
export const BACKSPACE = '\x7f';

/** The keys that type no character of their own, by their DOM names. */
/** @type {Record<string, string>} */
export const namedKeys = {
  Enter: ENTER, Backspace: BACKSPACE, Escape: ESC,
  ArrowUp: `${ESC}[A`, ArrowDown: `${ESC}[B`, ArrowRight: `${ESC}[C`, ArrowLeft: `${ESC}[D`,
  Home: `${ESC}[H`, End: `${ESC}[F`, Insert: `${ESC}[2~`, Delete: `${ESC}[3~`,
  PageUp: `${ESC}[5~`, PageDown: `${ESC}[6~`,
  F1: `${ESC}OP`, F2: `${ESC}OQ`, F3: `${ESC}OR`, F4: `${ESC}OS`,
  F6: `${ESC}[17~`, F7: `${ESC}[18~`, F8: `${ESC}[19~`, F9: `${ESC}[20~`, F10: `${ESC}[21~`,
};
