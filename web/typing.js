// @ts-check
// What the player types reaches the game once, as text: every key and every
// piece of text that lands in the console's field. A part of the page, from
// activate to dispose.
//
// A key press with a meaning of its own is sent at keydown, as a terminal
// sends it (an arrow as its escape sequence, Ctrl-U as its control byte;
// keys.js); printable characters too, when the keyboard names them.
// Everything else (an input method, a phone's keyboard, which names its keys
// "Unidentified", voice typing, a paste) lands in the field as text and is
// sent from there once it is committed, then the field is emptied. Where one
// key ends is the game's decision, not the page's. A key pressed while the
// screen itself has the focus (the player selected some of its text) goes
// to the game too, and the focus back to the field, but for the copy of
// what was selected.

import { BACKSPACE, ENTER, namedKeys } from './keys.js';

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
 * Sends what is typed into the console's field to `send`.
 * @param {object} parts
 * @param {HTMLTextAreaElement} parts.field the console's text field
 * @param {HTMLElement} parts.screen the console's rows, focused while text of it is selected
 * @param {HTMLElement} parts.composing shows what an input method holds
 * @param {() => boolean} parts.hasSelection whether some of the screen is selected
 * @param {(text: string) => void} parts.send
 */
export function typingField({ field, screen, composing, hasSelection, send }) {
  // A pasted line may end in CR LF: one Enter, not two.
  const sendFieldText = () => {
    const text = field.value.replace(/\r\n?/g, '\n');
    if (text === '') return;
    field.value = '';
    send(text);
  };

  /** @param {KeyboardEvent} event */
  function keydown(event) {
    if (event.isComposing || event.keyCode === 229 || event.metaKey) return;
    if (event.key === 'Tab') return;  // the game takes no Tab: it moves the focus on
    const text = textOfKey(event, hasSelection());
    if (text === null) return;
    event.preventDefault();
    if (event.target === screen) field.focus();
    if (text === ENTER) sendFieldText();
    send(text);
  }

  /** @type {Record<string, (event: any) => void>} */
  const handlers = {
    keydown,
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
  const types = /** @type {(keyof typeof handlers)[]} */ (Object.keys(handlers));
  /** @param {Event} event */
  const onScreen = (event) => keydown(/** @type {KeyboardEvent} */ (event));
  return {
    activate() {
      for (const type of types) field.addEventListener(type, handlers[type]);
      screen.addEventListener('keydown', onScreen);
    },
    dispose() {
      for (const type of types) field.removeEventListener(type, handlers[type]);
      screen.removeEventListener('keydown', onScreen);
    },
  };
}
