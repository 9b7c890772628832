// The queue of typed bytes: text comes out as its UTF-8 bytes, in order; a
// wait for a byte already there (0 ms) never waits; a timed wait ends; an
// ended input (a pipe's, under Node) gives what it holds, then -1.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inputQueue } from './input_queue.js';

test('input: text becomes its UTF-8 bytes in the order typed', async () => {
  const queue = inputQueue();
  queue.push('é');
  queue.push('\x1b[A');
  const bytes = [];
  for (let i = 0; i < 5; i += 1) bytes.push(await queue.next());
  assert.deepEqual(bytes, [0xc3, 0xa9, 0x1b, 0x5b, 0x41]);
});

test('input: asked for a byte already there, an empty queue answers -2 at once', async () => {
  const queue = inputQueue();
  assert.equal(await queue.next(0), -2);
  queue.push('7');
  assert.equal(await queue.next(0), 0x37);
});

test('input: a timed wait gives -2 when nothing came, the byte when it did', async () => {
  const queue = inputQueue();
  assert.equal(await queue.next(5), -2);
  const waiting = queue.next(1000);
  queue.push('x');
  assert.equal(await waiting, 0x78);
});

test('input: a wait is settled by the next push', async () => {
  const queue = inputQueue();
  const waiting = queue.next();
  setTimeout(() => queue.push('+'), 1);
  assert.equal(await waiting, 0x2b);
});

test('input: clear drops what was typed for a finished game', async () => {
  const queue = inputQueue();
  queue.push('abc');
  queue.clear();
  assert.equal(await queue.next(0), -2);
});

test('input: a byte typed after an instant wait is the next read\'s, not that wait\'s', async () => {
  const queue = inputQueue();
  const instant = queue.next(0);
  queue.push('x');
  assert.equal(await instant, -2);
  assert.equal(await queue.next(0), 0x78);
});

test('input: the shortest timed wait still takes a byte typed before it ends', async () => {
  const queue = inputQueue();
  const waiting = queue.next(1);
  queue.push('y');
  assert.equal(await waiting, 0x79);
});

test('input: clear forgets a finished game\'s reader: what is typed next is the next game\'s', async () => {
  const queue = inputQueue();
  queue.next();
  queue.clear();
  queue.push('n');
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(await queue.next(0), 0x6e);
});

// Timers that run out only when the test says.
function heldTimers() {
  const real = { setTimeout: globalThis.setTimeout, clearTimeout: globalThis.clearTimeout };
  /** @type {(() => void)[]} */
  const made = [];
  const pending = new Set();
  globalThis.setTimeout = /** @type {any} */ (/** @param {() => void} callback */ (callback) => {
    made.push(callback);
    pending.add(made.length);
    return made.length;
  });
  globalThis.clearTimeout = /** @type {any} */ (/** @param {number} id */ (id) => pending.delete(id));
  return {
    /**
     * The time of the nth timer made (from 1) runs out, if it still runs.
     * @param {number} id
     */
    runOut(id) {
      if (pending.delete(id)) made[id - 1]();
    },
    restore: () => Object.assign(globalThis, real),
  };
}

test('input: a timed wait that got its byte leaves no timer to cut a later wait short', async () => {
  const timers = heldTimers();
  try {
    const queue = inputQueue();
    const first = queue.next(50);
    queue.push('a');
    assert.equal(await first, 0x61);
    const second = queue.next(50);
    timers.runOut(1);
    await new Promise((resolve) => setImmediate(resolve));
    queue.push('b');
    assert.equal(await second, 0x62);
  } finally {
    timers.restore();
  }
});

/** @type {{ name: string, waitMs?: number }[]} */
const endCases = [
  { name: 'a wait as long as it takes' },
  { name: 'a timed wait', waitMs: 1000 },
  { name: 'a wait for a byte already there', waitMs: 0 },
];

for (const { name, waitMs } of endCases) {
  test(`input: ended, ${name} gives the bytes pushed, then -1, and a pending wait is settled by the end`, async () => {
    const queue = inputQueue();
    queue.push(Uint8Array.of(0x31, 0xff));
    const firsts = [await queue.next(waitMs), await queue.next(waitMs)];
    const pending = queue.next(waitMs === 0 ? undefined : waitMs);
    queue.end();
    assert.deepEqual([...firsts, await pending, await queue.next(waitMs)], [0x31, 0xff, -1, -1]);
  });
}
