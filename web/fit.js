// @ts-check
// Fitting the screen: the terminal takes the columns and the text size that
// fill the room it has, and follows every resize and rotation. 25 rows
// always; 56 to 80 columns (56 keeps the game's boxes whole and unwrapped);
// text of 10 to 26 px. On a touch screen held upright the pad sits under the
// terminal, held sideways beside it; at a desk there is no pad.

export const rows = 25;
export const widestColumns = 80;
export const narrowestColumns = 56;
export const smallestFont = 10;
export const largestFont = 26;
// Below this a narrow screen takes more columns rather than larger text, so
// the longer lines (a move prompt with its keys is 58) stay whole.
export const comfortableFont = 10.5;
// A cell's size per px of text before the terminal's cells can be measured:
// DejaVu Sans Mono's advance and xterm.js's line height (page.css keeps the
// terminal's room from the same figures).
export const estimatedCellPerFontPixel = { width: 0.6, height: 1.17 };

/**
 * Where the pad goes.
 * @param {boolean} touch
 * @param {number} width
 * @param {number} height
 * @returns {'desk' | 'side' | 'under'}
 */
export function layoutFor(touch, width, height) {
  if (!touch) return 'desk';
  return width > height ? 'side' : 'under';
}

/**
 * The columns and the text size for a room, in px, given a cell's size per
 * px of text. The width decides first: text never shrinks below the
 * smallest size for want of height (the page scrolls down instead). Sizes
 * go in quarter pixels.
 * @param {{ width: number, height: number }} room
 * @param {{ width: number, height: number }} cellPerFontPixel
 */
export function chooseFit(room, cellPerFontPixel) {
  const columns = Math.max(narrowestColumns, Math.min(widestColumns,
    Math.floor(room.width / (cellPerFontPixel.width * comfortableFont))));
  const byWidth = room.width / (columns * cellPerFontPixel.width);
  const byHeight = room.height / (rows * cellPerFontPixel.height);
  const size = Math.min(largestFont, Math.max(Math.min(byWidth, byHeight), Math.min(byWidth, smallestFont)));
  return { columns, fontSize: Math.max(smallestFont, Math.floor(size * 4) / 4) };
}

/**
 * Keeps the terminal fitted to the page; gives the function that fits it now.
 * @param {import('@xterm/xterm').Terminal} term
 * @param {HTMLElement} host the terminal's element
 * @param {MediaQueryList} touch
 */
export function fitToScreen(term, host, touch) {
  const main = /** @type {HTMLElement} */ (document.querySelector('main'));
  const header = /** @type {HTMLElement} */ (document.querySelector('header'));
  const box = /** @type {HTMLElement} */ (document.getElementById('terminal-box'));
  const pad = /** @type {HTMLElement} */ (document.getElementById('pad'));
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));
  const cells = () => /** @type {HTMLElement} */ (host.querySelector('.xterm-screen'));
  const screenSize = () => ({ width: cells().offsetWidth, height: cells().offsetHeight });

  // The room left for the terminal's cells in the current layout.
  /** @param {'desk' | 'side' | 'under'} layout */
  function roomForTerminal(layout) {
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    const style = getComputedStyle(main);
    const frame = box.offsetWidth - cells().offsetWidth;
    const around = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) + frame;
    const gap = parseFloat(style.rowGap) || 0;
    /** @param {HTMLElement} element */
    const taken = (element) => (element.offsetParent ? element.offsetHeight + gap : 0);
    const vertical = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom) + frame;
    if (layout === 'side') {
      return { width: width - around - pad.offsetWidth - gap, height: height - vertical };
    }
    const below = layout === 'under' ? taken(pad) : taken(status);
    return { width: width - around, height: height - vertical - taken(header) - below };
  }

  /** @type {{ width: number, height: number } | null} */
  let cellPerFontPixel = null;

  function fit() {
    const layout = layoutFor(touch.matches, window.innerWidth, window.innerHeight);
    document.body.dataset.layout = layout;
    if (!cellPerFontPixel) {
      const measured = screenSize();
      const size = /** @type {number} */ (term.options.fontSize);
      cellPerFontPixel = { width: measured.width / term.cols / size, height: measured.height / term.rows / size };
    }
    const room = roomForTerminal(layout);
    const { columns, fontSize } = chooseFit(room, cellPerFontPixel);
    if (columns !== term.cols) term.resize(columns, rows);
    if (term.options.fontSize !== fontSize) term.options.fontSize = fontSize;
  }

  let pending = false;
  const refit = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      fit();
    });
  };
  window.addEventListener('resize', refit);
  touch.addEventListener('change', refit);
  return fit;
}
