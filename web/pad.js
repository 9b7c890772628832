// @ts-check
// The pad of keys for touch screens, a part of the page: one tap, one key,
// from activate to dispose. A button's data-key is the key it sends, by its
// DOM name for the two that type no character of their own (keys.js). It
// answers whatever the game waits for. The two keys of the side question
// are the game's in its language, as the question shows them (g and u in
// German); English's e and o until the game says.

import { namedKeys } from './keys.js';

/** @param {string} name a button's data-key */
export function textOfPadKey(name) {
  return name === 'Enter' || name === 'Backspace' ? namedKeys[name] : name;
}

/**
 * @param {HTMLElement} pad
 * @param {(text: string) => void} send
 */
export function padKeys(pad, send) {
  /** @param {Event} event */
  const tapped = (event) => {
    const button = /** @type {HTMLElement} */ (event.target).closest('button[data-key]');
    if (!(button instanceof HTMLButtonElement) || button.dataset.key === undefined) return;
    send(textOfPadKey(button.dataset.key));
  };
  return {
    activate: () => pad.addEventListener('click', tapped),
    dispose: () => pad.removeEventListener('click', tapped),
    /**
     * @param {string} even
     * @param {string} odd
     */
    useSideKeys(even, odd) {
      for (const button of pad.querySelectorAll('button[data-side]')) {
        const key = /** @type {HTMLElement} */ (button).dataset.side === 'even' ? even : odd;
        /** @type {HTMLElement} */ (button).dataset.key = key;
        button.textContent = key;
      }
    },
  };
}
