// @ts-check
// What a screen reader is told: the text the game wrote since the last
// answer, as lines a person would read. The screen keeps every stroke; only
// the telling is reduced: escape sequences, blank lines and lines of box
// border go, a box's side asterisks are trimmed, the title picture is the
// game's name, and the banner on top of every screen (the game's name
// again, given as `banner`, the lines the game draws) is left out. What the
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

/**
 * The telling, without a page: fed the game's bytes, it gives the lines to
 * tell at each wait.
 * @param {readonly string[]} banner the banner as the game draws it
 */
export function narration(banner) {
  const bannerLines = new Set(banner.map((line) => insideBox(line.trim())).filter((line) => line !== ''));
  const decoder = new TextDecoder();
  let text = '';
  return {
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
 * A polite live region told the narration's lines; a wait with nothing new
 * leaves the last telling in place.
 * @param {HTMLElement} region
 * @param {readonly string[]} banner
 */
export function narrator(region, banner) {
  const told = narration(banner);
  return {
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
      region.replaceChildren();
    },
  };
}

/** @typedef {ReturnType<typeof narrator>} Narrator */
