// @ts-check
// The terminal the page hands the game as `gameTerminal` (the GameTerminal
// of tallyquibble.d.ts): the page's console, the queue of typed bytes, and
// the narrator told of every wait. The page's input never ends, so a byte
// is never -1.
//
// Only a wait that has to wait (no `waitMs`) is a wait of the game's: then
// the page shows what it waits for, and the narrator tells what was written
// since the last one. What the game echoes of the player's typing is shown,
// not told.

/** @typedef {import('./tallyquibble.js').WaitKind} WaitKind */

/**
 * @param {object} parts
 * @param {{ write(bytes: Uint8Array): void }} parts.screen the page's console
 * @param {import('./input_queue.js').InputQueue} parts.queue
 * @param {{ written(bytes: Uint8Array): void, tell(): void }} parts.tell the narrator
 * @param {(kind: WaitKind | null) => void} parts.waitingFor shows the wait
 * @param {(kind: WaitKind) => void} parts.answered called for each answer (a key, a line)
 * @returns {Required<import('./tallyquibble.js').GameTerminal>} the screen's terminal, which echoes
 */
export function screenTerminal({ screen, queue, tell, waitingFor, answered }) {
  return {
    takesEscapes: true,
    write(bytes) {
      screen.write(bytes);
      tell.written(bytes);
    },
    async byte(kind, waitMs) {
      if (waitMs !== undefined) return queue.next(waitMs);
      waitingFor(kind);
      tell.tell();
      const byte = await queue.next();
      waitingFor(null);
      if (kind !== 'line') answered(kind);
      return byte;
    },
    echo(bytes, lineEnded) {
      screen.write(bytes);
      if (lineEnded) answered('line');
    },
  };
}
