// @ts-check
// Fitting the screen, a part of the page: the console takes the columns and
// the text size that fill the room it has, and follows every resize and
// rotation from activate to dispose. 25 rows always; 56 to 80 columns (56
// keeps the game's boxes whole and unwrapped); text of 10 to 26 px. On a
// touch screen held upright the pad sits under the console, held sideways
// beside it; at a desk there is no pad.

import { rows } from './page_console.js';

export const widestColumns = 80;
export const narrowestColumns = 56;
export const smallestFont = 10;
export const largestFont = 26;
// Below this a narrow screen takes more columns rather than larger text, so
// the longer lines (a move prompt with its keys is 58) stay whole.
export const comfortableFont = 10.5;
/**
 * A cell's size per px of text before the console's cells can be measured:
 * page.css's --cell-width (about the font's advance) and --cell-height (the
 * rows' line height), the one place they are given; null before the style
 * has come.
 * @param {Element} root
 */
export function estimatedCellPerFontPixel(root) {
  const style = getComputedStyle(root);
  /** @param {string} name */
  const figure = (name) => Number.parseFloat(style.getPropertyValue(name));
  const cell = { width: figure('--cell-width'), height: figure('--cell-height') };
  return cell.width > 0 && cell.height > 0 ? cell : null;
}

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
 * Keeps the console fitted to the page; `fit` fits it now.
 * @param {import('./page_console.js').PageConsole} screen
 * @param {MediaQueryList} touch
 */
export function fitToScreen(screen, touch) {
  const main = /** @type {HTMLElement} */ (document.querySelector('main'));
  const header = /** @type {HTMLElement} */ (document.querySelector('header'));
  const box = /** @type {HTMLElement} */ (document.getElementById('terminal-box'));
  const pad = /** @type {HTMLElement} */ (document.getElementById('pad'));
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));
  const cells = screen.screen;

  // The room left for the console's cells in the current layout.
  /** @param {'desk' | 'side' | 'under'} layout */
  function roomForConsole(layout) {
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    const style = getComputedStyle(main);
    const frame = box.offsetWidth - cells.offsetWidth;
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
      const size = screen.fontSize;
      cellPerFontPixel = { width: cells.offsetWidth / screen.columns / size, height: cells.offsetHeight / rows / size };
    }
    const { columns, fontSize } = chooseFit(roomForConsole(layout), cellPerFontPixel);
    if (columns !== screen.columns) screen.resize(columns);
    if (screen.fontSize !== fontSize) screen.fontSize = fontSize;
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
  return {
    fit,
    activate() {
      window.addEventListener('resize', refit);
      touch.addEventListener('change', refit);
      fit();
    },
    dispose() {
      window.removeEventListener('resize', refit);
      touch.removeEventListener('change', refit);
    },
  };
}
