// @ts-check
// The game's console on the page: 25 rows of real text in the DOM, drawn
// from exactly the bytes src/platform/web.cpp sends and no others: text
// (UTF-8), line ends, carriage return, backspace, tab, the clear, the
// game's colour, and the reverse wrap the line editor turns on so that a
// Backspace steps back over a wrapped row's start. Any other sequence is
// dropped: the game never sends one. How many cells a character takes is
// the game's own answer (`cellsOf`, from the game's module), so a name
// being edited steps back over exactly what was drawn.
//
// A row is spans of one colour each; a character beyond ASCII sits in a box
// of its cells' width, so a wide character or an emoji drawn by another
// font keeps the grid. The cell where the game reads next is the caret.
// The rows are hidden from screen readers: the narrator tells the game's
// text once (narrator.js); the text can still be selected, copied and found.

export const rows = 25;

const ESC = 0x1b;

/** @typedef {{ text: string, cells: number, style: string }} Cell */

// The game's colour, bright yellow on blue, as the classes page.css gives it.
const gameColour = { fg: 'fg-bright-yellow', bg: 'bg-blue' };

/**
 * The escape sequences the game sends, each what it does to the screen.
 * @type {Record<string, (screen: ScreenModel) => void>}
 */
const sequences = {
  '\x1b[93;44m': (screen) => { screen.colour = { ...gameColour }; },
  '\x1b[H': (screen) => screen.home(),
  '\x1b[2J': (screen) => screen.eraseAll(),
  '\x1b[3J': () => {},  // the scrollback, which this screen does not keep
  '\x1b[?45h': (screen) => { screen.reverseWrap = true; },
  '\x1b[?45l': (screen) => { screen.reverseWrap = false; },
};

/** @param {Cell} cell */
const isBlank = (cell) => cell.text === ' ' && !cell.style.includes('fg-');

// The screen as cells, with no DOM: what each byte does to it.
class ScreenModel {
  /**
   * @param {number} columns
   * @param {(code: number) => number} [cellsOf] the game's cells of a character beyond ASCII
   */
  constructor(columns, cellsOf = () => 1) {
    this.columns = columns;
    this.cellsOf = cellsOf;
    /** @type {Cell[][]} */
    this.grid = [];
    /** Whether a row goes on from the row above it, as a wrapped line. */
    /** @type {boolean[]} */
    this.wrapped = [];
    /** Rows changed since the view last drew them. */
    /** @type {Set<number>} */
    this.changed = new Set();
    /** @type {Map<string, Cell>} */
    this.blanks = new Map();
    this.colour = { fg: '', bg: '' };
    this.reverseWrap = false;
    this.row = 0;
    // `columns` itself after the last column is written: the wrap is held
    // until the next character comes, as terminals hold it.
    this.column = 0;
    this.reset();
  }

  reset() {
    this.colour = { fg: '', bg: '' };
    this.reverseWrap = false;
    this.row = 0;
    this.column = 0;
    this.grid = Array.from({ length: rows }, () => this.blankRow());
    this.wrapped = new Array(rows).fill(false);
    this.markAll();
  }

  markAll() {
    for (let row = 0; row < rows; row += 1) this.changed.add(row);
  }

  /** @returns {Cell} */
  // Cells are never changed, only replaced: one blank of each colour does.
  blank() {
    const { bg } = this.colour;
    let blank = this.blanks.get(bg);
    if (!blank) {
      blank = Object.freeze({ text: ' ', cells: 1, style: bg });
      this.blanks.set(bg, blank);
    }
    return blank;
  }

  blankRow() {
    return Array.from({ length: this.columns }, () => this.blank());
  }

  home() {
    this.row = 0;
    this.column = 0;
    this.changed.add(0);
  }

  eraseAll() {
    this.grid = Array.from({ length: rows }, () => this.blankRow());
    this.wrapped.fill(false);
    this.markAll();
  }

  newLine() {
    this.changed.add(this.row);
    this.column = 0;
    if (this.row < rows - 1) {
      this.row += 1;
    } else {
      this.grid.shift();
      this.grid.push(this.blankRow());
      this.wrapped.shift();
      this.wrapped.push(false);
      this.markAll();
    }
    this.changed.add(this.row);
  }

  carriageReturn() {
    this.column = 0;
    this.changed.add(this.row);
  }

  // One cell left; with reverse wrap on, from a wrapped row's start to the
  // end of the row above, past the blank a wide character left there when
  // it did not fit.
  backspace() {
    this.changed.add(this.row);
    if (this.column > 0) {
      this.column = Math.min(this.column, this.columns) - 1;
    } else if (this.reverseWrap && this.row > 0 && this.wrapped[this.row]) {
      this.wrapped[this.row] = false;
      this.row -= 1;
      this.column = this.columns - 1;
      const last = this.grid[this.row][this.column];
      if (last.text === ' ' && last.cells === 1 && this.column > 0 && this.grid[this.row][this.column - 1].cells === 2) {
        this.column -= 1;
      }
    }
    this.changed.add(this.row);
  }

  tab() {
    this.changed.add(this.row);
    this.column = Math.min(this.columns - 1, (Math.floor(this.column / 8) + 1) * 8);
  }

  /** @param {string} character one whole character */
  put(character) {
    const cells = /** @type {number} */ (character.codePointAt(0)) < 0x80 ? 1 : this.cellsOf(/** @type {number} */ (character.codePointAt(0)));
    if (cells === 0) {
      this.joinPrevious(character);
      return;
    }
    if (this.column + cells > this.columns) {
      // A wide character that cannot use the row's last cell leaves it blank.
      if (this.column < this.columns) this.setCell(this.column, this.blank());
      this.newLine();
      this.wrapped[this.row] = true;
    }
    const style = `${this.colour.fg} ${this.colour.bg}`.trim();
    this.setCell(this.column, { text: character, cells, style });
    if (cells === 2) this.setCell(this.column + 1, { text: '', cells: 0, style });
    this.column += cells;
  }

  // A mark drawn on the character before the cursor.
  /** @param {string} mark */
  joinPrevious(mark) {
    let row = this.row;
    let column = Math.min(this.column, this.columns) - 1;
    if (column < 0 && row > 0 && this.wrapped[row]) {
      row -= 1;
      column = this.columns - 1;
    }
    if (column < 0) return;
    if (this.grid[row][column].cells === 0) column -= 1;
    const cell = this.grid[row][column];
    this.grid[row][column] = { ...cell, text: cell.text + mark };
    this.changed.add(row);
  }

  // A cell written over half of a wide character blanks its other half.
  /**
   * @param {number} column
   * @param {Cell} cell
   */
  setCell(column, cell) {
    const line = this.grid[this.row];
    const old = line[column];
    if (old.cells === 0 && column > 0) line[column - 1] = this.blank();
    if (old.cells === 2 && column + 1 < this.columns && cell.cells !== 2) line[column + 1] = this.blank();
    line[column] = cell;
    this.changed.add(this.row);
  }

  /** @param {string} sequence a whole escape sequence */
  escape(sequence) {
    if (Object.hasOwn(sequences, sequence)) sequences[sequence](this);
  }

  /**
   * A new width: each line the game wrote, wrapped rows joined, laid out
   * again in it, the cursor kept on the character it stood on.
   * @param {number} columns
   */
  resize(columns) {
    if (columns === this.columns) return;
    const { lines, cursor } = this.logicalLines();
    // The blank rows under the last line are room, not lines to keep.
    while (lines.length - 1 > cursor.line && lines[lines.length - 1].length === 0) lines.pop();
    this.columns = columns;
    this.grid = [];
    this.wrapped = [];
    let cursorAt = { row: 0, column: 0 };
    lines.forEach((line, index) => {
      const first = this.grid.length;
      this.layOut(line);
      if (index === cursor.line) cursorAt = this.spotIn(first, line, cursor.cell);
    });
    const extra = Math.max(0, this.grid.length - rows);
    this.grid.splice(0, extra);
    this.wrapped.splice(0, extra);
    while (this.grid.length < rows) {
      this.grid.push(this.blankRow());
      this.wrapped.push(false);
    }
    this.row = Math.max(0, cursorAt.row - extra);
    this.column = cursorAt.column;
    this.markAll();
  }

  // The rows as lines, trailing blanks off, and where the cursor is in them.
  logicalLines() {
    /** @type {Cell[][]} */
    const lines = [];
    const cursor = { line: 0, cell: 0 };
    this.grid.forEach((line, row) => {
      if (!this.wrapped[row] || lines.length === 0) lines.push([]);
      const current = lines[lines.length - 1];
      if (row === this.row) cursor.line = lines.length - 1;
      if (row === this.row) cursor.cell = current.length + this.column;
      current.push(...line);
    });
    for (const line of lines) {
      while (line.length > 0 && isBlank(line[line.length - 1])) line.pop();
    }
    return { lines, cursor };
  }

  /** @param {Cell[]} line */
  layOut(line) {
    let row = this.blankRow();
    this.grid.push(row);
    this.wrapped.push(false);
    let column = 0;
    for (const cell of line) {
      if (cell.cells === 0 && cell.text === '') continue;
      if (column + cell.cells > this.columns) {
        row = this.blankRow();
        this.grid.push(row);
        this.wrapped.push(true);
        column = 0;
      }
      row[column] = cell;
      if (cell.cells === 2) row[column + 1] = { text: '', cells: 0, style: cell.style };
      column += Math.max(1, cell.cells);
    }
  }

  /**
   * Where cell `cell` of a line laid out from row `first` landed.
   * @param {number} first
   * @param {Cell[]} line
   * @param {number} cell
   */
  spotIn(first, line, cell) {
    const row = first + Math.floor(cell / this.columns);
    return { row: Math.min(row, this.grid.length - 1), column: cell % this.columns };
  }
}

/**
 * Feeds bytes to a screen: characters decoded as UTF-8 across writes, an
 * escape sequence held until it is whole.
 * @param {ScreenModel} screen
 */
function byteReader(screen) {
  const decoder = new TextDecoder();
  let pendingEscape = '';
  /** @param {string} character */
  const control = (character) => {
    switch (character) {
      case '\n': screen.newLine(); return true;
      case '\r': screen.carriageReturn(); return true;
      case '\b': screen.backspace(); return true;
      case '\t': screen.tab(); return true;
      default: return /** @type {number} */ (character.codePointAt(0)) < 0x20 || character === '\x7f';
    }
  };
  /** @param {string} character */
  const takeEscape = (character) => {
    pendingEscape += character;
    // A CSI sequence ends at its final byte, from @ to ~.
    if (pendingEscape.length >= 3 && /[@-~]/.test(character)) {
      screen.escape(pendingEscape);
      pendingEscape = '';
    } else if (pendingEscape.length === 2 && character !== '[') {
      pendingEscape = '';
    }
  };
  /** @param {Uint8Array} bytes */
  return (bytes) => {
    for (const character of decoder.decode(bytes, { stream: true })) {
      if (pendingEscape !== '') takeEscape(character);
      else if (character.codePointAt(0) === ESC) pendingEscape = character;
      else if (!control(character)) screen.put(character);
    }
  };
}

/**
 * Draws one row into its element: runs of one style as spans, a character
 * beyond ASCII in a box of its cells, the caret at `caret` (or none).
 * @param {HTMLElement} element
 * @param {Cell[]} line
 * @param {number} caret
 */
function drawRow(element, line, caret) {
  const document = element.ownerDocument;
  /** @type {Node[]} */
  const runs = [];
  /** @type {HTMLElement | null} */
  let run = null;
  let runStyle = '';
  // A run's ASCII is one text node, not one a cell.
  let text = '';
  const flushText = () => {
    if (run && text !== '') run.append(text);
    text = '';
  };
  line.forEach((cell, column) => {
    if (cell.cells === 0 && cell.text === '') return;
    const style = column === caret ? `${cell.style} caret` : cell.style;
    if (!run || style !== runStyle) {
      flushText();
      run = document.createElement('span');
      if (style.trim() !== '') run.className = style.trim();
      runStyle = style;
      runs.push(run);
    }
    if (cell.text.charCodeAt(0) < 0x80 && cell.text.length === 1) {
      text += cell.text;
    } else {
      flushText();
      const box = document.createElement('span');
      box.className = `cells-${cell.cells}`;
      box.textContent = cell.text;
      run.append(box);
    }
  });
  flushText();
  element.replaceChildren(...runs);
}

/**
 * The console in the page: the screen's rows in `host`, and the field that
 * takes what is typed. `cellsOf` may be given later, with the game.
 * @param {HTMLElement} host
 * @param {{ columns: number, fontSize: number }} size
 */
export function pageConsole(host, { columns, fontSize }) {
  const document = host.ownerDocument;
  const model = new ScreenModel(columns);
  const read = byteReader(model);
  const screen = document.createElement('div');
  screen.className = 'screen';
  // Hidden from screen readers, who hear the narrator; focusable by a
  // press, so that selecting text keeps the focus in the console.
  screen.setAttribute('aria-hidden', 'true');
  screen.tabIndex = -1;
  const rowElements = Array.from({ length: rows }, () => {
    const row = document.createElement('div');
    row.className = 'row';
    return row;
  });
  screen.append(...rowElements);
  const field = document.createElement('textarea');
  field.className = 'field';
  host.replaceChildren(screen, field);

  let caretShownAt = { row: -1, column: -1 };
  function draw() {
    const caret = { row: model.row, column: Math.min(model.column, model.columns - 1) };
    model.changed.add(caretShownAt.row);
    model.changed.add(caret.row);
    for (const row of model.changed) {
      if (row < 0 || row >= rows) continue;
      drawRow(rowElements[row], model.grid[row], row === caret.row ? caret.column : -1);
    }
    model.changed.clear();
    caretShownAt = caret;
  }

  // The grid's size, through the style's own properties (no inline style
  // that a content policy would refuse).
  let size = fontSize;
  const setFontSize = () => host.style.setProperty('--font-size', `${size}px`);
  const setColumns = () => host.style.setProperty('--columns', String(model.columns));
  setFontSize();
  setColumns();
  draw();

  return {
    screen,
    field,
    rows,
    get columns() {
      return model.columns;
    },
    get fontSize() {
      return size;
    },
    set fontSize(value) {
      size = value;
      setFontSize();
    },
    /** @param {number} count */
    resize(count) {
      model.resize(count);
      setColumns();
      draw();
    },
    /** @param {(code: number) => number} cellsOf the game's cells of a character */
    useCells(cellsOf) {
      model.cellsOf = cellsOf;
    },
    /** @param {Uint8Array} bytes */
    write(bytes) {
      read(bytes);
      draw();
    },
    reset() {
      model.reset();
      draw();
    },
    focus() {
      field.focus();
    },
    blur() {
      field.blur();
    },
    /** Whether the player has selected some of the screen's text. */
    hasSelection() {
      const selection = document.getSelection();
      return Boolean(selection && !selection.isCollapsed && screen.contains(selection.anchorNode));
    },
  };
}

/** @typedef {ReturnType<typeof pageConsole>} PageConsole */
