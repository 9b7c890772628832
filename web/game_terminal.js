// @ts-check
// The terminal the page hands the game as `gameTerminal`: the xterm.js
// screen, the queue of typed bytes, and the narrator told of every wait.
// It keeps the promise src/platform/web.cpp relies on:
//
//   takesEscapes        true: a screen, which takes escape sequences
//   write(bytes)        shows a Uint8Array at once, for the narrator to tell
//   byte(kind, waitMs)  a promise of the next typed byte (UTF-8), 0 to 255;
//                       with `waitMs`, -2 when none came in that time (0:
//                       only a byte already queued, as the rest of one key
//                       press is). The page's input never ends, so never
//                       -1. `kind` is what the game waits for: "key",
//                       "pause" (any key will do) or "line" (a name)
//   echo(bytes, lineEnded)
//                       the echo of what the player typed, as the game
//                       decides it (a key it echoes, a name as it edits
//                       it): shown, not told; `lineEnded` with the Enter
//                       that answers the wait for the line
//
// Only a wait that has to wait (no `waitMs`) is a wait of the game's: then
// the page shows what it waits for, and the narrator tells what was written
// since the last one.

/** @typedef {'key' | 'pause' | 'line'} WaitKind */

/**
 * @param {object} parts
 * @param {import('@xterm/xterm').Terminal} parts.term
 * @param {import('./input_queue.js').InputQueue} parts.queue
 * @param {import('./narrator.js').Narrator} parts.tell
 * @param {(kind: WaitKind | null) => void} parts.waitingFor shows the wait
 * @param {(kind: WaitKind) => void} parts.answered called for each answer (a key, a line)
 */
export function screenTerminal({ term, queue, tell, waitingFor, answered }) {
  return {
    takesEscapes: true,
    /** @param {Uint8Array} bytes */
    write(bytes) {
      term.write(bytes);
      tell.written(bytes);
    },
    /**
     * @param {WaitKind} kind
     * @param {number} [waitMs]
     */
    async byte(kind, waitMs) {
      if (waitMs !== undefined) return queue.next(waitMs);
      waitingFor(kind);
      tell.tell();
      const byte = await queue.next();
      waitingFor(null);
      if (kind !== 'line') answered(kind);
      return byte;
    },
    /**
     * @param {Uint8Array} bytes
     * @param {boolean} lineEnded
     */
    echo(bytes, lineEnded) {
      term.write(bytes);
      if (lineEnded) answered('line');
    },
  };
}
