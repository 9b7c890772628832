// The terminal the game is handed: what it writes reaches the screen and the
// narrator; a wait of the game's shows what it waits for, tells what was
// written, and reports the answer; a name's echo is shown but not told, and
// its end is the answer. The screen, the narrator and the page's hooks are recorders here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { screenTerminal } from './game_terminal.js';
import { inputQueue } from './input_queue.js';

const encoder = new TextEncoder();

// Every call on the screen, the narrator and the page's hooks, in order.
function terminalWithLog() {
  const log = [];
  const queue = inputQueue();
  const terminal = screenTerminal({
    term: /** @type {any} */ ({ write: (data) => log.push(['screen', data]) }),
    queue,
    tell: /** @type {any} */ ({
      written: (bytes) => log.push(['narrator written', bytes]),
      tell: () => log.push(['narrator tells']),
      answered: (echo) => log.push(['narrator answered', echo]),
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
// page hears of it, and what the narrator is told the game echoes.
const waitCases = [
  { name: 'a key: the printable key is the echo the narrator leaves out', kind: 'key', typed: '7', echo: '7' },
  { name: 'a key: a space is printable', kind: 'key', typed: ' ', echo: ' ' },
  { name: 'a key: ~, the last printable one', kind: 'key', typed: '~', echo: '~' },
  { name: 'a key: a control key is not echoed', kind: 'key', typed: '\x1f', echo: null },
  { name: 'a key: Backspace is not echoed', kind: 'key', typed: '\x7f', echo: null },
  { name: 'a key: an arrow\'s first byte, Escape, is not echoed', kind: 'key', typed: '\x1b[A', echo: null },
  { name: 'a key: a character beyond ASCII is no single byte to echo', kind: 'key', typed: 'é', echo: null },
  { name: 'a pause: any key goes on, and the game echoes none', kind: 'pause', typed: '7', echo: null },
];

for (const { name, kind, typed, echo } of waitCases) {
  test(`terminal: ${name}`, async () => {
    const { terminal, queue, log } = terminalWithLog();
    const byte = terminal.byte(kind);
    assert.deepEqual(log, [['waiting for', kind], ['narrator tells']]);
    queue.push(typed);
    assert.equal(await byte, encoder.encode(typed)[0]);
    assert.deepEqual(log.slice(2), [['waiting for', null], ['answered', kind], ['narrator answered', echo]]);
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

test('terminal: a name\'s echo is shown and not told, and its end is the answer', () => {
  const { terminal, log } = terminalWithLog();
  terminal.echo(encoder.encode('Ann\b'), false);
  assert.deepEqual(log, [['screen', encoder.encode('Ann\b')]]);
  log.length = 0;
  terminal.echo(encoder.encode('\n'), true);
  assert.deepEqual(log, [['screen', encoder.encode('\n')], ['answered', 'line']]);
});
