// @ts-check
// What a screen reader is told: the text the game wrote since the last
// answer, as lines a person would read. The screen keeps every stroke; only
// the telling is reduced: escape sequences, blank lines and lines of box
// border go, a box's side asterisks are trimmed, the title picture is the
// game's name, and the banner on top of every screen (the game's name
// again, as the game's module gives it) is left out. What the
// game echoes of the player's typing never comes here (the game hands it
// to the screen alone), so nothing the player just typed is told back.

const titleArt = /^[ N|_\\/]+$/;

// The text of one box line, or the line itself when it is none.
/** @param {string} line */
function insideBox(line) {
  return line.startsWith('*') && line.endsWith('*') ? line.slice(1, -1).trim() : line;
}

/**
 * The lines worth telling in a piece of the game's text (escapes removed).
 * @param {string} written
 * @param {Set<string>} bannerLines the banner's lines, as insideBox gives them
 */
export function readableLines(written, bannerLines) {
  /** @type {string[]} */
  const lines = [];
  let inTitle = false;
  for (const raw of written.split('\n')) {
    const line = raw.replace(/\t/g, ' ').trim();
    if (line !== '' && titleArt.test(line) && /[N|]/.test(line)) {
      if (!inTitle) lines.push('Tallyquibble');
      inTitle = true;
      continue;
    }
    inTitle = false;
    if (/^\*+$/.test(line)) continue;
    const text = insideBox(line);
    if (text === '' || bannerLines.has(text)) continue;
    lines.push(text.replace(/ {2,}/g, ' '));
  }
  return lines;
}

/** @param {string} banner the banner as the game draws it */
const bannerSet = (banner) => new Set(banner.split('\n').map((line) => insideBox(line.trim())).filter((line) => line !== ''));

/**
 * The telling, without a page: fed the game's bytes, it gives the lines to
 * tell at each wait.
 * @param {string} [banner] the banner as the game draws it
 */
export function narration(banner = '') {
  let bannerLines = bannerSet(banner);
  const decoder = new TextDecoder();
  let text = '';
  return {
    /** @param {string} drawn the banner as the game draws it */
    useBanner(drawn) {
      bannerLines = bannerSet(drawn);
    },
    /** @param {Uint8Array} bytes what the game wrote */
    written(bytes) {
      text += decoder.decode(bytes, { stream: true })
        .replace(/\x1b\[[0-?]*[ -/]*[@-~]/g, '')
        .replace(/\x1b./g, '')
        .replace(/[\f\r]/g, '\n');
    },
    /** The lines written since the last call, to tell. */
    take() {
      const lines = readableLines(text, bannerLines);
      text = '';
      return lines;
    },
    reset() {
      text = '';
    },
  };
}

/**
 * A part of the page: a polite live region told the narration's lines at
 * each wait; a wait with nothing new leaves the last telling in place. It
 * speaks from activate to dispose.
 * @param {HTMLElement} region
 */
export function narrator(region) {
  const told = narration();
  const silence = () => region.replaceChildren();
  return {
    activate() {
      region.setAttribute('aria-live', 'polite');
    },
    dispose() {
      region.removeAttribute('aria-live');
      silence();
    },
    useBanner: told.useBanner,
    written: told.written,
    tell() {
      const lines = told.take();
      if (lines.length === 0) return;
      region.replaceChildren(...lines.map((line) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
      }));
    },
    reset() {
      told.reset();
      silence();
    },
  };
}

/** @typedef {ReturnType<typeof narrator>} Narrator */
