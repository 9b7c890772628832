// @ts-check
// What the player typed, as the bytes (UTF-8) the game reads, in the order
// typed: the keyboard, text that comes without a key press and the pad all
// push here, and the game takes one byte at a time. A wait is a pending
// promise settled by the next push or by its own timer: nothing polls.

const encoder = new TextEncoder();

export function inputQueue() {
  /** @type {number[]} */
  let bytes = [];
  /** @type {(() => void) | null} */
  let wake = null;
  const wakeReader = () => {
    const waking = wake;
    wake = null;
    if (waking) waking();
  };
  return {
    /** @param {string} text */
    push(text) {
      bytes.push(...encoder.encode(text));
      wakeReader();
    },
    clear() {
      bytes = [];
      wake = null;
    },
    /**
     * The next byte; with `waitMs`, -2 when none came in that time (0: only
     * one already queued).
     * @param {number} [waitMs]
     * @returns {Promise<number>}
     */
    async next(waitMs) {
      if (bytes.length === 0 && waitMs !== undefined) {
        if (waitMs <= 0) return -2;
        const timer = setTimeout(wakeReader, waitMs);
        await new Promise((resolve) => { wake = () => resolve(undefined); });
        clearTimeout(timer);
        return bytes.length > 0 ? /** @type {number} */ (bytes.shift()) : -2;
      }
      while (bytes.length === 0) await new Promise((resolve) => { wake = () => resolve(undefined); });
      return /** @type {number} */ (bytes.shift());
    },
  };
}

/** @typedef {ReturnType<typeof inputQueue>} InputQueue */
