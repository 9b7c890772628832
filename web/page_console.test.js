// The page's console in a small DOM: what each byte the game sends does to
// its rows (a table: the bytes, in the writes they came in, and the rows,
// the caret and the colour runs drawn), the echo of a name being edited as
// the line editor sends it (a wide character erased, a line wrapped and
// erased back), a new width, and a reset. Characters beyond ASCII take the
// cells the game says: here an ideograph two, an acute accent none.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from '../tests/web/page_dom.mjs';
import { pageConsole } from './page_console.js';

/** @param {number} code */
const cellsOf = (code) => {
  if (code === 0x301) return 0;
  return code >= 0x4e00 && code <= 0x9fff ? 2 : 1;
};

/**
 * A console of `columns` on a fresh page, the game's cells given.
 * @param {ReturnType<typeof openPage>} page
 * @param {number} columns
 */
function consoleOf(page, columns) {
  const screen = pageConsole(page.byId('terminal'), { columns, fontSize: 16 });
  screen.useCells(cellsOf);
  return screen;
}

/** @param {HTMLElement} host */
function drawn(host) {
  const rows = [...host.querySelectorAll('.row')];
  const lines = rows.map((row) => String(row.textContent).trimEnd());
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  const caretRow = rows.findIndex((row) => row.querySelector('.caret'));
  const caret = caretRow < 0 ? null : [caretRow, caretColumn(/** @type {HTMLElement} */ (rows[caretRow]))];
  return { lines, caret, widths: rows.map((row) => cellsIn(row)) };
}

// The cells a row's text takes: one a character, but for the boxes of a
// character beyond ASCII, which take the cells they are drawn in.
/** @param {Element} row */
function cellsIn(row) {
  let cells = 0;
  /** @param {Node} node */
  const walk = (node) => {
    if (node.nodeType === 3) cells += String(node.textContent).length;
    else if (/** @type {Element} */ (node).className?.startsWith?.('cells-')) {
      cells += Number(/** @type {Element} */ (node).className.slice(6));
    } else node.childNodes.forEach(walk);
  };
  row.childNodes.forEach(walk);
  return cells;
}

/** @param {HTMLElement} row */
function caretColumn(row) {
  let column = 0;
  for (const run of row.children) {
    if (run.classList.contains('caret')) return column;
    column += cellsIn(run);
  }
  return -1;
}

const encoder = new TextEncoder();
const clear = '\x1b[H\x1b[2J\x1b[3J';

/** @type {{ name: string, columns?: number, writes: (string | Uint8Array)[], lines: string[], caret: number[] }[]} */
const byteCases = [
  { name: 'text and line ends: a line end goes to the next row\'s start', writes: ['Pick:\n', 'ok'],
    lines: ['Pick:', 'ok'], caret: [1, 2] },
  { name: 'the clear: the screen blank, the caret home', writes: ['old\nscreen\n', clear, 'new'],
    lines: ['new'], caret: [0, 3] },
  { name: 'a carriage return: back to the row\'s start, over what is there', writes: ['abc\rX'],
    lines: ['Xbc'], caret: [0, 1] },
  { name: 'a tab: to the next stop of eight', writes: ['a\tb\t\tc'], lines: ['a       b               c'], caret: [0, 25] },
  { name: 'a backspace steps back over one cell, and text goes over what was there', writes: ['abc\b\bX'],
    lines: ['aXc'], caret: [0, 2] },
  { name: 'a backspace at a row\'s start stays there without reverse wrap', columns: 10,
    writes: ['abcdefghijkl', '\b\b\b'], lines: ['abcdefghij', 'kl'], caret: [1, 0] },
  { name: 'a line longer than the row wraps onto the next', columns: 10, writes: ['abcdefghijkl'],
    lines: ['abcdefghij', 'kl'], caret: [1, 2] },
  { name: 'the last row written full holds the wrap until the next character', columns: 10, writes: ['abcdefghij'],
    lines: ['abcdefghij'], caret: [0, 9] },
  { name: 'a character cut between two writes is drawn once, whole', writes: [encoder.encode('Zoë').subarray(0, 3), encoder.encode('Zoë').subarray(3)],
    lines: ['Zoë'], caret: [0, 3] },
  { name: 'a wide character takes two cells', writes: ['中x'], lines: ['中x'], caret: [0, 3] },
  { name: 'a combining mark joins the character before it and takes no cell', writes: ['e\u0301x'],
    lines: ['e\u0301x'], caret: [0, 2] },
  { name: 'past the last row the screen scrolls up', writes: [Array.from({ length: 26 }, (_, i) => `line ${i}`).join('\n')],
    lines: Array.from({ length: 25 }, (_, i) => `line ${i + 1}`), caret: [24, 7] },
  { name: 'sequences the game never sends are dropped whole', writes: ['A\x1b[31m\x1b[2KB\x1b[5;5HC\x07'],
    lines: ['ABC'], caret: [0, 3] },
  { name: 'a sequence cut between two writes is still one sequence', writes: ['A\x1b[', '2J', 'B'],
    lines: [' B'], caret: [0, 2] },
  // The echo of a name as the line editor sends it: "a中" typed, then
  // Backspace (back over both cells, two blanks, back again), then "b".
  { name: 'a wide character erased by a name\'s Backspace: its two cells blank, the next letter in its place',
    writes: ['a', '中', '\b\b  \b\b', 'b'], lines: ['ab'], caret: [0, 2] },
  // A name that wrapped on a narrow screen, erased back over the wrap with
  // reverse wrap on, as the line editor turns it on, then typed on.
  { name: 'a wrapped name erased back across the row\'s start, then typed on to wrap again', columns: 10,
    writes: ['\x1b[?45h', 'abcdefghijkl', '\b \b', '\b \b', '\b \b', 'ZY', '\x1b[?45l'],
    lines: ['abcdefghiZ', 'Y'], caret: [1, 1] },
];

for (const { name, columns = 80, writes, lines, caret } of byteCases) {
  test(`console: ${name}`, async () => {
    const page = openPage('<div id="terminal"></div>');
    try {
      const screen = consoleOf(page, columns);
      for (const piece of writes) screen.write(typeof piece === 'string' ? encoder.encode(piece) : piece);
      const seen = drawn(page.byId('terminal'));
      assert.deepEqual({ lines: seen.lines, caret: seen.caret }, { lines, caret });
      // Every row keeps the grid: as many cells as the screen is wide.
      assert.deepEqual(seen.widths, new Array(25).fill(columns));
    } finally {
      await page.close();
    }
  });
}

/** @param {Element} row */
const runs = (row) => [...row.children].map((run) => [run.className, run.textContent]);

test('console: the game\'s colour is bright yellow on blue; a clear under it blanks in its blue', async () => {
  const page = openPage('<div id="terminal"></div>');
  try {
    const screen = consoleOf(page, 10);
    screen.write(encoder.encode('ab\n\x1b[93;44mcd\n'));
    const rows = [...page.byId('terminal').querySelectorAll('.row')];
    // Before the colour: the console's own; after it, the game's.
    assert.deepEqual(runs(rows[0]), [['', 'ab        ']]);
    assert.deepEqual(runs(rows[1]), [['fg-bright-yellow bg-blue', 'cd'], ['', '        ']]);
    screen.write(encoder.encode(`${clear}X`));
    assert.deepEqual(runs(rows[0]), [['fg-bright-yellow bg-blue', 'X'], ['bg-blue caret', ' '], ['bg-blue', '        ']]);
    assert.deepEqual(runs(rows[1]), [['bg-blue', '          ']]);
  } finally {
    await page.close();
  }
});

test('console: a new width lays each line out again, wrapped rows joined, the caret on its character', async () => {
  const page = openPage('<div id="terminal"></div>');
  try {
    const screen = consoleOf(page, 10);
    screen.write(encoder.encode('abcdefghijkl\nxy'));
    screen.resize(20);
    assert.deepEqual(drawn(page.byId('terminal')).lines, ['abcdefghijkl', 'xy']);
    screen.resize(6);
    const narrow = drawn(page.byId('terminal'));
    assert.deepEqual(narrow, { lines: ['abcdef', 'ghijkl', 'xy'], caret: [2, 2], widths: new Array(25).fill(6) });
  } finally {
    await page.close();
  }
});

test('console: a reset blanks the screen, the caret home, the colour the console\'s own', async () => {
  const page = openPage('<div id="terminal"></div>');
  try {
    const screen = consoleOf(page, 10);
    screen.write(encoder.encode('\x1b[93;44mold\nrows'));
    screen.reset();
    screen.write(encoder.encode('new'));
    const rows = [...page.byId('terminal').querySelectorAll('.row')];
    assert.deepEqual(drawn(page.byId('terminal')), { lines: ['new'], caret: [0, 3], widths: new Array(25).fill(10) });
    assert.deepEqual(runs(rows[0])[0], ['', 'new']);
  } finally {
    await page.close();
  }
});

test('console: its rows are hidden from screen readers, its field is the one thing to focus', async () => {
  const page = openPage('<div id="terminal"></div>');
  try {
    const screen = consoleOf(page, 10);
    assert.equal(screen.screen.getAttribute('aria-hidden'), 'true');
    assert.equal(screen.screen.tabIndex, -1);
    screen.focus();
    assert.equal(page.document.activeElement, screen.field);
  } finally {
    await page.close();
  }
});
