// A page for the page modules' tests under Node: a happy-dom window holding
// the body of web/index.html and the words of its head, whose document, event classes and the few
// browser globals the modules reach for are the global ones while a test
// runs. What only a browser's layout knows (the viewport, an element's
// size, whether it is shown) the test sets itself, and animation frames run
// only when the test says so.
//
// NODE_PATH names the node_modules that npm ci made from
// web/package-lock.json.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

let entry;
try {
  entry = createRequire(import.meta.url).resolve('happy-dom');
} catch {
  throw new Error('happy-dom not found: NODE_PATH must name the node_modules npm ci made from web/package-lock.json');
}
const { Window } = await import(pathToFileURL(entry).href);

const indexHtml = fs.readFileSync(new URL('../../web/index.html', import.meta.url), 'utf8');
// The page's body, without its scripts: the tests start the modules.
export const pageBody = indexHtml.slice(indexHtml.indexOf('<body>') + 6, indexHtml.indexOf('</body>'))
  .replace(/<script[\s\S]*?<\/script>/g, '');

// The head's words, its title and description, and its manifest: the page
// translates them.
export const pageHead = [...indexHtml.matchAll(/<title>.*<\/title>|<meta name="description"[^>]*>|<link rel="manifest"[^>]*>/g)]
  .map((found) => found[0]).join('\n');

const globalNames = ['window', 'document', 'navigator', 'location', 'getComputedStyle', 'requestAnimationFrame',
  'HTMLElement', 'HTMLButtonElement'];

/**
 * Opens a page; `close` gives the globals back.
 * @param {string} [body] the body's markup: the page's own by default
 */
export function openPage(body = pageBody) {
  // Checked as a browser's window and document: the modules under test are.
  /** @type {any} */
  const window = new Window({
    url: 'https://localhost/',
    settings: { disableJavaScriptEvaluation: true, disableJavaScriptFileLoading: true, disableCSSFileLoading: true },
  });
  /** @type {Document} */
  const document = window.document;
  document.head.innerHTML = pageHead;
  document.body.innerHTML = body;
  // An error thrown in a listener goes to the window, as in a browser, not
  // to whoever sent the event: a test looks here.
  /** @type {unknown[]} */
  const errors = [];
  window.addEventListener('error', /** @param {ErrorEvent} event */ (event) => errors.push(event.error));
  /** @type {FrameRequestCallback[]} */
  const frames = [];
  window.requestAnimationFrame = /** @param {FrameRequestCallback} callback */ (callback) => frames.push(callback);

  const saved = new Map(globalNames.map((name) => [name, Object.getOwnPropertyDescriptor(globalThis, name)]));
  for (const name of globalNames) {
    const value = typeof window[name] === 'function' && !/^[A-Z]/.test(name) ? window[name].bind(window) : window[name];
    Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
  }

  return {
    window,
    document,
    errors,
    /**
     * An element of the page that must be there.
     * @param {string} id
     */
    byId: (id) => {
      const element = document.getElementById(id);
      if (!element) throw new Error(`the page has no #${id}`);
      return element;
    },
    /**
     * The first element that matches, which must be there.
     * @param {string} selector
     */
    find: (selector) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error(`the page has no ${selector}`);
      return /** @type {HTMLElement} */ (element);
    },
    /** How many animation frames are asked for and not yet run. */
    get framesAsked() {
      return frames.length;
    },
    /** Runs the frames asked for so far. */
    runFrames() {
      for (const frame of frames.splice(0)) frame(0);
    },
    /**
     * The viewport: its size, and the width the page's content gets (less a
     * scroll bar's).
     */
    /** @param {{ width: number, height: number, clientWidth?: number }} viewport */
    setViewport({ width, height, clientWidth = width }) {
      Object.defineProperty(window, 'innerWidth', { value: width, configurable: true });
      Object.defineProperty(window, 'innerHeight', { value: height, configurable: true });
      Object.defineProperty(document.documentElement, 'clientWidth', { value: clientWidth, configurable: true });
    },
    /**
     * An element as the layout left it: its size (numbers, or functions
     * for a size that follows something else) and whether it is shown.
     */
    /**
     * @param {Element} element
     * @param {{ width?: number | (() => number), height?: number | (() => number), shown?: boolean }} layout
     */
    lay(element, { width = 0, height = 0, shown = true }) {
      /** @param {number | (() => number)} value */
      const size = (value) => (typeof value === 'function' ? { get: value } : { value });
      Object.defineProperty(element, 'offsetWidth', { ...size(width), configurable: true });
      Object.defineProperty(element, 'offsetHeight', { ...size(height), configurable: true });
      Object.defineProperty(element, 'offsetParent', { value: shown ? document.body : null, configurable: true });
    },
    /** An event of a type happy-dom has no class for, with its fields. */
    /**
     * @param {string} type
     * @param {object} [fields]
     */
    event(type, fields = {}) {
      return Object.assign(new window.Event(type, { bubbles: true, cancelable: true }), fields);
    },
    async close() {
      for (const [name, descriptor] of saved) {
        if (descriptor) Object.defineProperty(globalThis, name, descriptor);
        else delete /** @type {Record<string, unknown>} */ (globalThis)[name];
      }
      await window.happyDOM.close();
    },
  };
}
