// @ts-check
// What the player types reaches the game once, as text: every key and every
// piece of text that lands in the terminal's field.
//
// The terminal's text field is ours: its events are taken on the way down
// and go no further, so xterm.js itself never reads a key. A key press with
// a meaning of its own is sent at keydown, as a terminal sends it (an arrow
// as its escape sequence, Ctrl-U as its control byte); printable characters
// too, when the keyboard names them. Everything else (an input method, a
// phone's keyboard, which names its keys "Unidentified", voice typing, a
// paste) lands in the field as text and is sent from there once it is
// committed, then the field is emptied. Where one key ends is the game's
// decision, not the page's.

const ESC = '\x1b';
const ENTER = '\r';
const BACKSPACE = '\x7f';

/** @type {Record<string, string>} */
export const namedKeys = {
  Enter: ENTER, Backspace: BACKSPACE, Escape: ESC,
  ArrowUp: `${ESC}[A`, ArrowDown: `${ESC}[B`, ArrowRight: `${ESC}[C`, ArrowLeft: `${ESC}[D`,
  Home: `${ESC}[H`, End: `${ESC}[F`, Insert: `${ESC}[2~`, Delete: `${ESC}[3~`,
  PageUp: `${ESC}[5~`, PageDown: `${ESC}[6~`,
  F1: `${ESC}OP`, F2: `${ESC}OQ`, F3: `${ESC}OR`, F4: `${ESC}OS`,
  F6: `${ESC}[17~`, F7: `${ESC}[18~`, F8: `${ESC}[19~`, F9: `${ESC}[20~`, F10: `${ESC}[21~`,
};

// Ctrl with these letters stays the browser's (reload, find, paste, ...).
const browserControlKeys = new Set(['f', 'l', 'n', 'p', 'q', 'r', 's', 't', 'v', 'w']);

/**
 * The text a key press sends, or null for one the page leaves alone.
 * @param {{ key: string, ctrlKey: boolean, altKey: boolean }} event
 * @param {boolean} hasSelection Ctrl-C then copies it
 */
export function textOfKey(event, hasSelection) {
  if (Object.hasOwn(namedKeys, event.key)) return namedKeys[event.key];
  const control = event.ctrlKey && !event.altKey;  // Ctrl with Alt is AltGr
  if (control && /^[a-z]$/i.test(event.key)) {
    const letter = event.key.toLowerCase();
    if (browserControlKeys.has(letter) || (letter === 'c' && hasSelection)) return null;
    return String.fromCharCode(letter.charCodeAt(0) - 96);
  }
  if (!control && [...event.key].length === 1) return event.key;
  return null;
}

/**
 * Sends what is typed into the terminal's field to `send`.
 * @param {import('@xterm/xterm').Terminal} term
 * @param {HTMLElement} host the terminal's element
 * @param {HTMLElement} composing shows what an input method holds
 * @param {(text: string) => void} send
 */
export function listenForTyping(term, host, composing, send) {
  const field = /** @type {HTMLTextAreaElement} */ (term.textarea);

  // A pasted line may end in CR LF: one Enter, not two.
  const sendFieldText = () => {
    const text = field.value.replace(/\r\n?/g, '\n');
    if (text === '') return;
    field.value = '';
    send(text);
  };

  /** @type {Record<string, (event: any) => void>} */
  const handlers = {
    /** @param {KeyboardEvent} event */
    keydown(event) {
      if (event.isComposing || event.keyCode === 229 || event.metaKey) return;
      if (event.key === 'Tab') return;  // the game takes no Tab: it moves the focus on
      const text = textOfKey(event, term.hasSelection());
      if (text === null) return;
      event.preventDefault();
      if (text === ENTER) sendFieldText();
      send(text);
    },
    /** @param {InputEvent} event */
    beforeinput(event) {
      // A phone keyboard's Backspace on the empty field changes nothing
      // there: it is the game's.
      if (event.inputType === 'deleteContentBackward' && field.value === '') {
        event.preventDefault();
        send(BACKSPACE);
      } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
        event.preventDefault();
        sendFieldText();
        send(ENTER);
      }
    },
    /** @param {InputEvent} event */
    input(event) {
      if (!event.isComposing) sendFieldText();
    },
    /** @param {CompositionEvent} event */
    compositionupdate(event) {
      composing.textContent = event.data || '';
    },
    // Some browsers send their last input event before this one: the
    // committed text is sent here, or it would wait for the next key.
    compositionend() {
      composing.textContent = '';
      sendFieldText();
    },
  };
  for (const type of ['keydown', 'keypress', 'keyup', 'beforeinput', 'input',
    'compositionstart', 'compositionupdate', 'compositionend', 'paste']) {
    host.addEventListener(type, (event) => {
      if (event.target !== field) return;
      event.stopPropagation();
      if (handlers[type]) handlers[type](event);
    }, true);
  }
}
