// @ts-check
// What the player typed, as the bytes (UTF-8) the game reads, in the order
// typed: the keyboard, text that comes without a key press and the pad all
// push here, and the game takes one byte at a time. A wait is a pending
// promise settled by the next push or by its own timer: nothing polls. The
// test console under Node reads its standard input through the same queue,
// which then ends with the input: once the queue is empty, every byte is -1.

const encoder = new TextEncoder();

export function inputQueue() {
  /** @type {number[]} */
  let bytes = [];
  let ended = false;
  /** @type {(() => void) | null} */
  let wake = null;
  const wakeReader = () => {
    const waking = wake;
    wake = null;
    if (waking) waking();
  };
  const waitForPush = () => new Promise((resolve) => { wake = () => resolve(undefined); });
  const take = () => (bytes.length > 0 ? /** @type {number} */ (bytes.shift()) : -1);
  return {
    /** @param {string | Uint8Array} typed text, or its bytes */
    push(typed) {
      bytes.push(...(typeof typed === 'string' ? encoder.encode(typed) : typed));
      wakeReader();
    },
    /** No more comes: the input has ended. */
    end() {
      ended = true;
      wakeReader();
    },
    clear() {
      bytes = [];
      wake = null;
    },
    /**
     * The next byte, -1 once the input has ended; with `waitMs`, -2 when
     * none came in that time (0: only one already queued).
     * @param {number} [waitMs]
     * @returns {Promise<number>}
     */
    async next(waitMs) {
      if (bytes.length === 0 && !ended && waitMs !== undefined) {
        if (waitMs <= 0) return -2;
        const timer = setTimeout(wakeReader, waitMs);
        await waitForPush();
        clearTimeout(timer);
        return bytes.length > 0 || ended ? take() : -2;
      }
      while (bytes.length === 0 && !ended) await waitForPush();
      return take();
    },
  };
}

/** @typedef {ReturnType<typeof inputQueue>} InputQueue */
