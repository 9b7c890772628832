// @ts-check
// The pad of keys for touch screens: one tap, one key. A button's data-key
// is the key it sends, by name for the two that type no character of their
// own. It answers whatever the game waits for.

/** @type {Record<string, string>} */
export const padKeys = { Enter: '\r', Backspace: '\x7f' };

/** @param {string} name a button's data-key */
export function textOfPadKey(name) {
  return Object.hasOwn(padKeys, name) ? padKeys[name] : name;
}

/**
 * @param {HTMLElement} pad
 * @param {(text: string) => void} send
 */
export function listenToPad(pad, send) {
  pad.addEventListener('click', (event) => {
    const button = /** @type {HTMLElement} */ (event.target).closest('button[data-key]');
    if (!(button instanceof HTMLButtonElement) || button.dataset.key === undefined) return;
    send(textOfPadKey(button.dataset.key));
  });
}
