// The terminal the game is handed: what it writes reaches the screen and the
// narrator; a wait of the game's shows what it waits for, tells what was
// written, and reports the answer; what the game echoes of the player's
// typing (a key, a name) is shown but not told, and a name's end is the
// answer. The screen, the narrator and the page's hooks are recorders here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { screenTerminal } from './game_terminal.js';
import { inputQueue } from './input_queue.js';

const encoder = new TextEncoder();

// Every call on the screen, the narrator and the page's hooks, in order.
function terminalWithLog() {
  /** @type {unknown[][]} */
  const log = [];
  const queue = inputQueue();
  const terminal = screenTerminal({
    screen: { write: (/** @type {Uint8Array} */ data) => log.push(['screen', data]) },
    queue,
    tell: /** @type {any} */ ({
      written: /** @param {Uint8Array} bytes */ (bytes) => log.push(['narrator written', bytes]),
      tell: () => log.push(['narrator tells']),
    }),
    waitingFor: (kind) => log.push(['waiting for', kind]),
    answered: (kind) => log.push(['answered', kind]),
  });
  return { terminal, queue, log };
}

test('terminal: a screen, which takes escape sequences', () => {
  assert.equal(terminalWithLog().terminal.takesEscapes, true);
});

test('terminal: what the game writes goes to the screen and to the narrator', () => {
  const { terminal, log } = terminalWithLog();
  const bytes = encoder.encode('\x1b[2JHello\n');
  terminal.write(bytes);
  assert.deepEqual(log, [['screen', bytes], ['narrator written', bytes]]);
});

// A wait of the game's for a byte, answered by what is typed: what the
// page hears of it. The narrator hears nothing of the answer: what the game
// echoes of it comes by echo().
/** @type {{ name: string, kind: import('./game_terminal.js').WaitKind, typed: string }[]} */
const waitCases = [
  { name: 'a key: a printable key', kind: 'key', typed: '7' },
  { name: 'a key: an arrow, whose first byte is Escape', kind: 'key', typed: '\x1b[A' },
  { name: 'a key: a character beyond ASCII, whose first byte is no character', kind: 'key', typed: 'é' },
  { name: 'a pause: any key goes on', kind: 'pause', typed: '7' },
];

for (const { name, kind, typed } of waitCases) {
  test(`terminal: ${name}`, async () => {
    const { terminal, queue, log } = terminalWithLog();
    const byte = terminal.byte(kind);
    assert.deepEqual(log, [['waiting for', kind], ['narrator tells']]);
    queue.push(typed);
    assert.equal(await byte, encoder.encode(typed)[0]);
    assert.deepEqual(log.slice(2), [['waiting for', null], ['answered', kind]]);
  });
}

test('terminal: a wait for a name\'s key tells and shows it, and leaves the answer to the line\'s end', async () => {
  const { terminal, queue, log } = terminalWithLog();
  const byte = terminal.byte('line');
  queue.push('A');
  assert.equal(await byte, 0x41);
  assert.deepEqual(log, [['waiting for', 'line'], ['narrator tells'], ['waiting for', null]]);
});

test('terminal: the rest of a key (a timed wait) is read quietly: no wait shown, nothing told', async () => {
  const { terminal, queue, log } = terminalWithLog();
  queue.push('\x1b[');
  assert.equal(await terminal.byte('key'), 0x1b);
  log.length = 0;
  assert.equal(await terminal.byte('key', 0), 0x5b);
  assert.equal(await terminal.byte('key', 0), -2);
  assert.deepEqual(log, []);
});

// What the game echoes of the player's typing: shown, never told; only the
// end of a line is an answer (a key's answer is its wait's).
const echoCases = [
  { name: 'a key the game echoes', echo: '7', lineEnded: false, answers: [] },
  { name: 'a name as the game edits it', echo: 'Ann\b', lineEnded: false, answers: [] },
  { name: 'the Enter that ends a name', echo: '\n', lineEnded: true, answers: [['answered', 'line']] },
];

for (const { name, echo, lineEnded, answers } of echoCases) {
  test(`terminal: the echo of ${name} is shown and not told`, () => {
    const { terminal, log } = terminalWithLog();
    terminal.echo(encoder.encode(echo), lineEnded);
    assert.deepEqual(log, [['screen', encoder.encode(echo)], ...answers]);
  });
}
