// The built site in a real browser at a desk, played as a person plays it:
// headless Chromium loads the page from a static server on 127.0.0.1, keys
// are typed one by one into the focused terminal (or come as text with no
// key press, as voice typing and input methods send it), and what the player
// sees, and what a screen reader is told, is read from the page's DOM, in
// English and in the page's other languages. Each whole game ends at Quit,
// the farewell and the page's "ended" state; no page may log an error on
// the way.
//
// SITE_DIR: the built site. CHROMIUM: the browser. NODE_PATH: where npm put
// puppeteer-core and axe-core.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const driver = require('../support/page_driver');
const { browserHarness } = require('../support/browser_harness');

const {
  waitForScreen, waitForText, waitForMenu, waitForTurn, waitForPauseOrMove, movePrompt, pausePrompt, lastLine,
} = driver;

const harness = browserHarness();
const { test } = harness;

/** @typedef {import('puppeteer-core').Page} Page */

// A character typed on a keyboard that has it, as on a French layout: the
// key events such a key sends, given to the terminal's text field.
// (Puppeteer's keyboard knows only the US layout, and its type() inserts
// other characters as text without a key press.)
/**
 * @param {Page} page
 * @param {string} character
 */
async function typeCharacterKey(page, character) {
  await page.evaluate((typed) => {
    const field = /** @type {HTMLTextAreaElement} */ (document.querySelector('#terminal textarea'));
    for (const type of ['keydown', 'keypress', 'keyup']) {
      const charCode = type === 'keypress' ? typed.charCodeAt(0) : 0;
      field.dispatchEvent(new KeyboardEvent(type, { key: typed, charCode, bubbles: true, cancelable: true }));
    }
  }, character);
}

/** @param {Page} page */
async function gameState(page) {
  return page.evaluate(() => ({
    text: /** @type {HTMLElement} */ (document.getElementById('game-state')).textContent,
    playAgainShown: !(/** @type {HTMLElement} */ (document.getElementById('play-again')).hidden),
    playAgainFocused: document.activeElement === document.getElementById('play-again'),
  }));
}
// Quit from the menu: the title once more, the farewell, then the page
// says the game has ended and offers another.
/** @param {Page} page */
async function quitAndSeeTheEnd(page) {
  await page.keyboard.type('3');
  const farewell = await waitForText(page, 'Thanks for playing!');
  assert.ok(farewell.includes('        This game was brought to you by Mara Lindqvist and Teodor Okafor.'),
    farewell.join('\n'));
  await page.waitForFunction(() => !(/** @type {HTMLElement} */ (document.getElementById('play-again')).hidden),
    { timeout: 30000 });
  assert.deepEqual(await gameState(page), {
    text: 'The game has ended.', playAgainShown: true, playAgainFocused: true,
  });
}

function openGame() {
  return harness.openSite();
}

test('the page: title, language, the line on keys, an 80 by 25 terminal with focus, centred', async () => {
  const { page, problems } = await openGame();
  await waitForMenu(page);
  const facts = await page.evaluate(() => {
    const rows = [...document.querySelectorAll('#terminal .row')];
    const box = /** @type {HTMLElement} */ (document.getElementById('terminal-box')).getBoundingClientRect();
    return {
      title: document.title,
      lang: document.documentElement.lang,
      help: /** @type {HTMLElement} */ (document.getElementById('how-to-play')).innerText.replace(/\s+/g, ' '),
      rows: rows.length,
      columns: String(rows[0].textContent).length,
      focused: document.activeElement === document.querySelector('#terminal textarea'),
      marginLeft: box.left,
      marginRight: document.documentElement.clientWidth - box.right,
    };
  });
  assert.equal(facts.title, 'Tallyquibble');
  assert.equal(facts.lang, 'en');
  assert.match(facts.help, /Keys go straight to the game/);
  assert.doesNotMatch(facts.help, /tap/i);
  assert.match(facts.help, /end it with Enter/);
  assert.match(facts.help, /A move is an operator \(\+ - \* \/\), then a digit/);
  assert.ok(Math.abs(facts.marginLeft - facts.marginRight) <= 1, JSON.stringify(facts));
  assert.ok(facts.rows >= 25, `${facts.rows} rows`);
  assert.ok(facts.columns >= 80, `${facts.columns} columns`);
  assert.ok(facts.focused, 'the terminal has no focus on load');
  // The same text, as lines, in the polite region a screen reader reads.
  await page.waitForFunction(
    () => String(document.getElementById('spoken')?.textContent).includes('Welcome to Tallyquibble'),
    { timeout: 30000 });

  // Tab leaves the terminal and is no key of the game's: nothing refused.
  const overlay = () => page.evaluate(() => {
    const notice = /** @type {HTMLElement} */ (document.getElementById('click-to-play'));
    return getComputedStyle(notice).display === 'none' ? null : notice.textContent;
  });
  assert.equal(await overlay(), null);
  await page.keyboard.press('Tab');
  assert.ok(await page.evaluate(() => document.activeElement !== document.querySelector('#terminal textarea')));
  // Without focus, a notice covers the terminal until a click on it brings
  // the focus back.
  assert.equal(await overlay(), 'Click to play');
  await page.click('#terminal');
  assert.ok(await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')));
  assert.equal(await overlay(), null);
  // The game saw no Tab: the next key answers the menu itself, echoed
  // right under it (after a refused Tab it would follow a refusal).
  await page.keyboard.type('9');
  const refused = await waitForScreen(page, (lines) => {
    const end = lines.lastIndexOf('*'.repeat(56));
    return lines[end + 1] === '9' && lines[end + 2] === 'That is not a valid choice!  Pick again:';
  });
  assert.equal(refused.filter((line) => line.startsWith('That is not')).length, 1, refused.join('\n'));

  // Every cell of the menu is on blue, every character bright yellow
  // (a blank cell erased in the game colour carries only its background).
  const cells = await page.evaluate(() => [...document.querySelectorAll('#terminal .row')].slice(0, 8)
    .flatMap((row) => [...row.querySelectorAll('span')])
    .map((span) => ({
      text: span.textContent,
      classes: span.className,
      colour: getComputedStyle(span).color,
      background: getComputedStyle(span).backgroundColor,
    })));
  assert.ok(cells.some((cell) => String(cell.text).includes('Welcome to Tallyquibble')));
  for (const cell of cells) {
    assert.match(cell.classes, /\bbg-blue\b/, JSON.stringify(cell));
    assert.equal(cell.background, 'rgb(0, 0, 128)', JSON.stringify(cell));
    if (String(cell.text).trim() === '') continue;
    assert.match(cell.classes, /\bfg-bright-yellow\b/, JSON.stringify(cell));
    assert.equal(cell.colour, 'rgb(255, 255, 0)', JSON.stringify(cell));
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// The screen is text: a drag with the mouse selects it, with the focus kept
// in the console (no "Click to play"); the browser's find finds it; the
// next key goes to the game and the field takes the focus back.
test('a drag over the menu selects its text, which find finds too, and the next key is the game\'s', async () => {
  const { page, problems } = await openGame();
  await waitForMenu(page);
  /** @param {number} row */
  const rowBox = (row) => page.evaluate((index) => {
    const box = /** @type {HTMLElement} */ (document.querySelectorAll('#terminal .row')[index]).getBoundingClientRect();
    return { left: box.left, top: box.top, height: box.height };
  }, row);
  const first = await rowBox(1);
  const last = await rowBox(5);
  await page.mouse.move(first.left + 2, first.top + first.height / 2);
  await page.mouse.down();
  await page.mouse.move(first.left + 200, last.top + last.height / 2, { steps: 8 });
  await page.mouse.up();
  const after = await page.evaluate(() => ({
    selected: String(window.getSelection()),
    notice: getComputedStyle(/** @type {HTMLElement} */ (document.getElementById('click-to-play'))).display,
    focusInConsole: /** @type {HTMLElement} */ (document.getElementById('terminal-box')).contains(document.activeElement),
    found: /** @type {any} */ (window).find('Find out how to play the game.'),
  }));
  assert.match(after.selected, /Welcome to Tallyquibble, by Mara and Teodor!/);
  assert.match(after.selected, /What would you like to do\?/);
  assert.equal(after.notice, 'none');
  assert.ok(after.focusInConsole);
  assert.equal(after.found, true);
  await page.keyboard.type('1');
  await waitForText(page, 'This is how you play the game!!!');
  assert.ok(await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')));
  assert.deepEqual(problems, []);
  await page.close();
});

test('a person plays two players from the menu to Quit, then plays again', async () => {
  const { page, problems } = await openGame();
  let lines = await waitForMenu(page);
  const menuEnd = lines.lastIndexOf('*'.repeat(56));

  // An arrow key is one refused key: nothing echoed, one refusal.
  await page.keyboard.press('ArrowUp');
  lines = await waitForText(page, 'That is not a valid choice!  Pick again:');
  assert.equal(lines[menuEnd + 1], '');
  assert.equal(lines[menuEnd + 2], 'That is not a valid choice!  Pick again:');
  assert.ok(!lines.join('\n').includes('[A'));
  await page.keyboard.type('9');
  lines = await waitForScreen(page, (shown) => shown.filter((line) => line.startsWith('That is not')).length === 2);
  assert.equal(lines[menuEnd + 2], 'That is not a valid choice!  Pick again: 9');

  // The instructions; a lone Escape is a key like any other at the pause.
  await page.keyboard.type('1');
  lines = await waitForText(page, pausePrompt);
  assert.ok(lines.includes('*            This is how you play the game!!!          *'));
  await page.keyboard.press('Escape');
  lines = await waitForMenu(page);
  assert.ok(!lines.join('\n').includes('how you play'));

  await page.keyboard.type('2');
  await waitForText(page, 'How many players are there? (1/2)');
  await page.keyboard.type('2');

  // Names are lines with echo and Backspace; a Backspace takes back a whole
  // character, however many bytes it is.
  await waitForText(page, 'Player One, What is your first name?');
  await page.keyboard.type('Anx');
  await waitForText(page, 'first name?  Anx');
  await page.keyboard.press('Backspace');
  await waitForScreen(page, (shown) => shown.includes('Player One, What is your first name?  An'));
  await page.keyboard.type('n');
  await page.keyboard.press('Enter');
  await waitForText(page, 'Next player, what is your first name?');
  await page.keyboard.type('B');
  await typeCharacterKey(page, 'é');
  await waitForText(page, 'first name? Bé');
  await page.keyboard.press('Backspace');
  await waitForScreen(page, (shown) => shown.includes('Next player, what is your first name? B'));
  await page.keyboard.type('ob');
  await page.keyboard.press('Enter');

  await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
  await page.keyboard.type('e');
  lines = await waitForText(page, pausePrompt);
  assert.ok(lines.includes('        Ann, you are playing against Bob.'));
  assert.ok(lines.includes('        Since Ann is even,  Bob is odd!!!!'));
  await page.keyboard.press('Space');

  await waitForText(page, 'Ann, please enter a number to start:');
  await page.keyboard.type('x');
  await waitForText(page, 'Invalid Number! Enter a valid number:');
  await page.keyboard.type('7');

  // Each move: whose turn, the number before it, the keys, and the
  // equation the next screen shows.
  for (const [player, current, keys, equation] of driver.transcriptMoves) {
    await waitForTurn(page, String(player), String(current));
    for (const key of String(keys)) await page.keyboard.type(key);
    if (equation) {
      lines = await waitForText(page, equation);
      assert.equal(lines[9], equation);
    } else if (keys === '*3') {
      await waitForText(page, 'That number has already been chosen!');
    }
  }

  lines = await waitForText(page, pausePrompt);
  assert.deepEqual(lines.slice(9, 12), ['The final number is 16.5.', 'The final number is odd.', 'Bob is the Winner!']);
  await page.keyboard.press('Space');
  await waitForMenu(page);
  await quitAndSeeTheEnd(page);

  // Play again: a fresh run from the title to the menu, answering keys. A
  // screen that stands for a moment only (the title, whose waits a test
  // build shortens) may never be painted: the terminal draws once a frame,
  // and a busy machine's frames can come further apart than the title
  // stands. What the game wrote is told whole at the menu's wait, however
  // busy the machine is, the title picture as the game's name.
  await page.click('#play-again');
  await page.waitForFunction(() => /** @type {HTMLElement} */ (document.getElementById('play-again')).hidden,
    { timeout: 30000 });
  assert.equal((await gameState(page)).text, '');
  await waitForMenu(page);
  await page.waitForFunction(() => [...document.querySelectorAll('#spoken p')]
    .some((line) => line.textContent === 'Tallyquibble'), { timeout: 30000 });
  // The farewell came after the last game's last wait, so it was never
  // told; the fresh game does not tell it either.
  const toldAgain = await page.evaluate(() => [...document.querySelectorAll('#spoken p')].map((p) => String(p.textContent)));
  assert.ok(!toldAgain.some((line) => line.includes('Thanks for playing!')), toldAgain.join('\n'));
  await quitAndSeeTheEnd(page);

  assert.deepEqual(problems, []);
  await page.close();
});

test('a person plays one player against the Blindfolded Monkey to the end', async () => {
  const { page, problems } = await openGame();
  await waitForMenu(page);
  await page.keyboard.type('2');
  await waitForText(page, 'How many players are there? (1/2)');
  await page.keyboard.type('1');
  await waitForText(page, 'Player One, What is your first name?');
  await page.keyboard.type('Ann');
  await page.keyboard.press('Enter');
  await waitForText(page, 'Please choose one:');
  await page.keyboard.type('1');
  await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
  await page.keyboard.type('o');
  let lines = await waitForText(page, pausePrompt);
  assert.ok(lines.includes('        Ann, you are playing against The Monkey.'));
  await page.keyboard.press('Space');
  await waitForText(page, 'Ann, please enter a number to start:');
  await page.keyboard.type('4');

  // Until the final screen: the Monkey's turns wait for a key; on Ann's, she
  // adds the lowest digit still available. Every digit is spent once.
  const spent = ['4'];
  for (;;) {
    lines = await waitForPauseOrMove(page);
    const text = lines.join('\n');
    if (text.includes('The final number is')) break;
    if (lastLine(lines) === pausePrompt) {
      const chosen = lines.find((line) => line.startsWith('The Monkey chooses: '));
      assert.ok(lines.includes("It is the Monkey's turn!") && chosen, text);
      spent.push(chosen.slice(-1));
      await page.keyboard.press('Space');
    } else {
      const available = String(lines.find((line) => line.startsWith('The available choices are: ')));
      const digit = available.slice('The available choices are: '.length).split(' ')[0];
      spent.push(digit);
      await page.keyboard.type('+');
      await page.keyboard.type(digit);
    }
    await waitForScreen(page, (shown, before) => shown.join('\n') !== before, text);
  }
  assert.deepEqual([...spent].sort(), ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9']);
  assert.ok(lines.some((line) => line === 'Ann is the winner!' || line === 'The Monkey is the Winner!'), lines.join('\n'));
  await page.keyboard.press('Space');
  await waitForMenu(page);
  await quitAndSeeTheEnd(page);
  assert.deepEqual(problems, []);
  await page.close();
});

// From the menu to the first name prompt of a two-player game.
/** @param {Page} page */
async function toFirstName(page) {
  await waitForMenu(page);
  await page.keyboard.type('22');
  await waitForText(page, 'Player One, What is your first name?');
}

// From the menu to Bob's first move, the current number 7.
/** @param {Page} page */
async function toFirstMove(page) {
  await toFirstName(page);
  await page.keyboard.type('Ann\nBob\n');
  await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
  await page.keyboard.type('e');
  await waitForText(page, pausePrompt);
  await page.keyboard.type(' 7');
  await waitForTurn(page, 'Bob', '7');
}

const refusal = 'That is not a valid choice!  Pick again:';

// Text that lands in the terminal's field in one piece with no key press,
// as a paste or a phone's keyboard may deliver it.
/**
 * @param {Page} page
 * @param {string} text
 */
async function typeAtOnce(page, text) {
  await page.evaluate((typed) => {
    const field = /** @type {HTMLTextAreaElement} */ (document.querySelector('#terminal textarea'));
    field.value = typed;
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: typed }));
  }, text);
}

// The row of the screen that starts with `start`.
/**
 * @param {Page} page
 * @param {string} start
 */
async function rowStartingWith(page, start) {
  return (await driver.screenLines(page)).find((line) => line.startsWith(start));
}

/**
 * @param {string[]} lines
 * @param {string} text
 */
function countOf(lines, text) {
  return lines.filter((line) => line.includes(text)).length;
}

// Keys as the game reads them on a terminal, a case each: one press is one
// key however many bytes it sends, a refused key echoes nothing, and a name
// is edited key by key as on every screen that reads keys.
const keyReadingCases = [
  {
    name: '🐒 in a name is one character: kept whole, and one Backspace takes it back whole',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      await page.keyboard.type('Al🐒🐒');
      await page.keyboard.press('Backspace');
      await waitForScreen(page, (lines) => lines.includes('Player One, What is your first name?  Al🐒'));
      await page.keyboard.press('Enter');
      await page.keyboard.type('Bob\n');
      await waitForText(page, 'Al🐒, would you like to be even or odd (e/o)?');
    },
  },
  {
    name: 'Ctrl-U erases the whole typed name',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      await page.keyboard.type('Bartholomew');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyU');
      await page.keyboard.up('Control');
      await waitForScreen(page, (lines) => lines.includes('Player One, What is your first name?'));
      await page.keyboard.type('Ann\nBob\n');
      await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
      assert.equal(await rowStartingWith(page, 'Player One'), undefined);
    },
  },
  {
    name: 'Ctrl-V pastes into a name: the pasted text is typed at the cursor, no Ctrl-V reaches the game',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      await page.browserContext().overridePermissions(harness.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await page.evaluate(() => navigator.clipboard.writeText('Zed'));
      await page.keyboard.type('A');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyV');
      await page.keyboard.up('Control');
      await page.keyboard.type('n');
      const prompt = 'Player One, What is your first name?  ';
      await waitForScreen(page, (lines, asked) => lines.some((line) => line.startsWith(asked) && line.endsWith('n')), prompt);
      assert.equal(await rowStartingWith(page, prompt), `${prompt}AZedn`);
      await page.keyboard.type('\nBob\n');
      await waitForText(page, 'AZedn, would you like to be even or odd (e/o)?');
    },
  },
  {
    name: 'Left in the middle of a name moves the cursor: the next letter is typed there',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      await page.keyboard.type('Ann');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.type('e');
      await waitForScreen(page, (lines) => lines.includes('Player One, What is your first name?  Anen'));
      await page.keyboard.press('Enter');
      await page.keyboard.type('Bob\n');
      await waitForText(page, 'Anen, would you like to be even or odd (e/o)?');
    },
  },
  {
    name: '数 takes two cells, and one Backspace takes it back whole',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      await page.keyboard.sendCharacter('数');
      await waitForText(page, 'first name?  数');
      await page.keyboard.press('Backspace');
      await page.keyboard.type('Zoe');
      await waitForScreen(page, (lines) => lines.includes('Player One, What is your first name?  Zoe'));
      await page.keyboard.press('Enter');
      await page.keyboard.type('Bob\n');
      await waitForText(page, 'Zoe, would you like to be even or odd (e/o)?');
    },
  },
  {
    name: 'Ctrl-U with the cursor in the middle erases the whole name',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      await page.keyboard.type('Ann');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyU');
      await page.keyboard.up('Control');
      await waitForScreen(page, (lines) => lines.includes('Player One, What is your first name?'));
      await page.keyboard.type('Bob\nAnn\n');
      await waitForText(page, 'Bob, would you like to be even or odd (e/o)?');
    },
  },
  {
    name: 'F1 (ESC O P) is one key, refused once, nothing of it echoed',
    /** @param {Page} page */
    async play(page) {
      let lines = await waitForMenu(page);
      await page.keyboard.press('F1');
      lines = await waitForText(page, 'That is not a valid choice!  Pick again:');
      await page.keyboard.type('9');
      lines = await waitForText(page, 'Pick again: 9');
      assert.equal(countOf(lines, 'That is not a valid choice!'), 2, lines.join('\n'));
      assert.ok(!lines.join('\n').includes('OP'), lines.join('\n'));
    },
  },
  {
    name: 'é and 🐒 at the menu are one refused key each, nothing echoed',
    /** @param {Page} page */
    async play(page) {
      const menuEnd = (await waitForMenu(page)).lastIndexOf('*'.repeat(56));
      await typeCharacterKey(page, 'é');
      await waitForText(page, refusal);
      await page.keyboard.sendCharacter('🐒');
      await page.keyboard.type('9');
      const lines = await waitForScreen(page, (shown, refused) => shown.filter((line) => line.startsWith(refused)).length === 3, refusal);
      assert.deepEqual(lines.slice(menuEnd + 1).filter((line) => line !== ''), [refusal, `${refusal} 9`, refusal]);
    },
  },
  {
    name: 'ESC ESC [ A in one piece of input is two refused keys, nothing echoed, as on a terminal',
    /** @param {Page} page */
    async play(page) {
      const menuEnd = (await waitForMenu(page)).lastIndexOf('*'.repeat(56));
      await typeAtOnce(page, '\x1b\x1b[A');
      await waitForScreen(page, (shown, refused) => shown.filter((line) => line.startsWith(refused)).length === 2, refusal);
      await page.keyboard.type('9');
      const lines = await waitForScreen(page, (shown, refused) => shown.filter((line) => line.startsWith(refused)).length === 3, refusal);
      assert.deepEqual(lines.slice(menuEnd + 1).filter((line) => line !== ''), [refusal, `${refusal} 9`, refusal]);
    },
  },
  {
    name: 'Escape, then [A9 in the next piece of input, is four keys: a key holds only the bytes there at its start',
    /** @param {Page} page */
    async play(page) {
      const menuEnd = (await waitForMenu(page)).lastIndexOf('*'.repeat(56));
      // The second piece lands once the game has taken the first: the
      // page's task that typed it is over, and the next one brings it.
      await page.evaluate(() => {
        const field = /** @type {HTMLTextAreaElement} */ (document.querySelector('#terminal textarea'));
        /** @param {string} typed */
        const land = (typed) => {
          field.value = typed;
          field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: typed }));
        };
        land('\x1b');
        setTimeout(() => land('[A9'));
      });
      const lines = await waitForScreen(page, (shown, refused) => shown.some((line) => line === `${refused} 9`), refusal);
      assert.deepEqual(lines.slice(menuEnd + 1).filter((line) => line !== ''),
        [`${refusal} [`, `${refusal} A`, `${refusal} 9`, refusal]);
    },
  },
  {
    name: 'a NUL at the menu (what Ctrl+Space types on a terminal) is one refused key, not the end of the game',
    /** @param {Page} page */
    async play(page) {
      const menuEnd = (await waitForMenu(page)).lastIndexOf('*'.repeat(56));
      await typeAtOnce(page, '\x00');
      await waitForText(page, refusal);
      await page.keyboard.type('9');
      const lines = await waitForScreen(page, (shown, refused) => shown.filter((line) => line.startsWith(refused)).length === 2, refusal);
      assert.deepEqual(lines.slice(menuEnd + 1).filter((line) => line !== ''), [`${refusal} 9`, refusal]);
    },
  },
  {
    name: 'a phone keyboard\'s Backspace on the empty field (beforeinput alone) takes back a character of the name',
    /** @param {Page} page */
    async play(page) {
      await toFirstName(page);
      for (const character of 'Annx') await page.keyboard.sendCharacter(character);
      await waitForText(page, 'first name?  Annx');
      const kept = await page.evaluate(() => {
        const field = /** @type {HTMLTextAreaElement} */ (document.querySelector('#terminal textarea'));
        const event = new InputEvent('beforeinput', { bubbles: true, cancelable: true, inputType: 'deleteContentBackward' });
        field.dispatchEvent(event);
        return { field: field.value, cancelled: event.defaultPrevented };
      });
      assert.deepEqual(kept, { field: '', cancelled: true });
      await waitForScreen(page, (lines) => lines.includes('Player One, What is your first name?  Ann'));
      await page.keyboard.type('\nBob\n');
      await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
    },
  },
  {
    name: 'ī at the move prompt is refused, never taken for + (U+012B ends in 0x2B)',
    /** @param {Page} page */
    async play(page) {
      await toFirstMove(page);
      await typeCharacterKey(page, 'ī');
      await page.keyboard.type('3');
      const lines = await waitForText(page, 'That is not a valid operator');
      assert.ok(!lines.join('\n').includes('7 + 3'), lines.join('\n'));
      // The prompt again, 3 still there; as text, without a key press, the
      // same.
      await waitForScreen(page, (shown, prompt) => shown.filter((line) => line !== '').at(-1) === prompt, movePrompt);
      assert.ok(lines.includes('The available choices are: 0 1 2 3 4 5 6 8 9'), lines.join('\n'));
      await page.keyboard.sendCharacter('ī');
      await page.keyboard.type('3');
      await waitForScreen(page, (shown, prompt) => shown.filter((line) => line === 'That is not a valid operator').length === 2 &&
        shown.filter((line) => line !== '').at(-1) === prompt, movePrompt);
      await page.keyboard.type('*3');
      await waitForText(page, '7 * 3 = 21');
    },
  },
];

for (const { name, play } of keyReadingCases) {
  test(`key reading: ${name}`, async () => {
    const { page, problems } = await openGame();
    await play(page);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// Text that comes with no key press at all (an input event alone, as voice
// typing, handwriting and phone keyboards send it) reaches every kind of
// prompt as typed keys would.
const textWithoutKeysCases = [
  {
    name: 'at the menu, one character is one key',
    reach: waitForMenu,
    text: '1',
    shows: 'This is how you play the game!!!',
  },
  {
    name: 'at a key prompt, a run of characters is a key each',
    reach: toFirstMove,
    text: '*3',
    shows: '7 * 3 = 21',
  },
  {
    name: 'at a name prompt, the text is the name and a line break ends it',
    reach: toFirstName,
    text: 'Zoë\nBob\n',
    shows: 'Zoë, would you like to be even or odd (e/o)?',
  },
];

for (const { name, reach, text, shows } of textWithoutKeysCases) {
  test(`text without key presses: ${name}`, async () => {
    const { page, problems } = await openGame();
    await page.evaluate(() => {
      window.keyPresses = 0;
      document.addEventListener('keydown', () => { window.keyPresses = (window.keyPresses ?? 0) + 1; }, true);
    });
    await reach(page);
    const pressed = await page.evaluate(() => window.keyPresses);
    for (const character of text) await page.keyboard.sendCharacter(character);
    await waitForText(page, shows);
    assert.equal(await page.evaluate(() => window.keyPresses), pressed, 'a key press was sent');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// An input method composes a character before it commits it: nothing of it
// reaches the game until the commit, and then exactly once. Browsers differ
// in the order of a commit's events: Chromium and Firefox send
// compositionend, then input; others send their last input event before
// compositionend, and none after it.
const compositionOrders = [
  { name: 'compositionend, then input', inputAfterEnd: true },
  { name: 'the last input before compositionend', inputAfterEnd: false },
];

for (const { name, inputAfterEnd } of compositionOrders) {
  test(`a composed character counts once, when it is committed (${name})`, async () => {
    const { page, problems } = await openGame();
    await toFirstName(page);
    await page.keyboard.type('Ann');
    await waitForText(page, 'first name?  Ann');
    /** @param {'start' | 'end'} step */
    const compose = (step) => page.evaluate((kind, after) => {
      const field = /** @type {HTMLTextAreaElement} */ (document.querySelector('#terminal textarea'));
      if (kind === 'start') {
        field.dispatchEvent(new CompositionEvent('compositionstart', { bubbles: true, data: '' }));
        field.dispatchEvent(new CompositionEvent('compositionupdate', { bubbles: true, data: 'ë' }));
        field.value = 'ë';
        field.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: true, inputType: 'insertCompositionText', data: 'ë' }));
      } else {
        field.dispatchEvent(new CompositionEvent('compositionend', { bubbles: true, data: 'ë' }));
        if (after) {
          field.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: false, inputType: 'insertCompositionText', data: 'ë' }));
        }
      }
      return { field: field.value, shown: /** @type {HTMLElement} */ (document.getElementById('composing')).textContent };
    }, step, inputAfterEnd);
    // Held, and shown as held, until committed.
    assert.deepEqual(await compose('start'), { field: 'ë', shown: 'ë' }, 'the letter left the field while still composed');
    assert.deepEqual(await compose('end'), { field: '', shown: '' });
    await waitForText(page, 'first name?  Annë');
    await page.keyboard.type('\nBob\n');
    await waitForText(page, 'Annë, would you like to be even or odd (e/o)?');
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// What the polite region holds: the lines of what the game wrote since the
// last answer, never a border.
/**
 * @param {Page} page
 * @param {string} expectedLine
 */
async function spokenLines(page, expectedLine) {
  await page.waitForFunction((line) => [...document.querySelectorAll('#spoken p')].some((p) => p.textContent === line),
    { timeout: 30000 }, expectedLine);
  const spoken = await page.evaluate(() => ({
    lines: [...document.querySelectorAll('#spoken p')].map((p) => String(p.textContent)),
    live: /** @type {HTMLElement} */ (document.getElementById('spoken')).getAttribute('aria-live'),
  }));
  assert.equal(spoken.live, 'polite');
  for (const line of spoken.lines) {
    assert.doesNotMatch(line, /^\*|\*$|Too much output|TALLYQUIBBLE|NNNN/, spoken.lines.join('\n'));
  }
  return spoken.lines;
}

test('a screen reader hears the title as the name, the menu, each move and the Monkey\'s', async () => {
  const { page, problems } = await openGame();
  await waitForMenu(page);
  assert.deepEqual(await spokenLines(page, '(3) Quit'), [
    'Tallyquibble',
    'Welcome to Tallyquibble, by Mara and Teodor!',
    'What would you like to do?',
    '(1) Find out how to play the game.',
    '(2) Play the game.',
    '(3) Quit',
  ]);

  await page.keyboard.type('21');
  await waitForText(page, 'Player One, What is your first name?');
  assert.deepEqual(await spokenLines(page, 'Player One, What is your first name?'),
    ['Player One, What is your first name?']);
  await page.keyboard.type('Ann\n');
  await waitForText(page, 'Please choose one:');
  await page.keyboard.type('1');
  await waitForText(page, 'Ann, would you like to be even or odd (e/o)?');
  await page.keyboard.type('e');
  await waitForText(page, pausePrompt);
  await page.keyboard.press('Space');
  await waitForText(page, 'Ann, please enter a number to start:');
  // The Monkey moves first, then pauses: its move, and the pause.
  await page.keyboard.type('5');
  let lines = await waitForPauseOrMove(page);
  if (lastLine(lines) === pausePrompt) {
    const chosen = lines.find((line) => line.startsWith('The Monkey chooses: '));
    const said = await spokenLines(page, String(chosen));
    assert.ok(said.includes("It is the Monkey's turn!"), said.join('\n'));
    assert.equal(said.at(-1), 'Press any key to continue . . .');
    assert.ok(!said.includes('5'), said.join('\n'));  // the echo of the answer is not told
    await page.keyboard.press('Space');
    lines = await waitForScreen(page, (shown, prompt) => shown.filter((line) => line !== '').at(-1) === prompt, movePrompt);
  }
  // Ann's move: the operator's echo tells nothing; after the digit, the
  // next screen.
  const available = String(lines.find((line) => line.startsWith('The available choices are: ')));
  const digit = available.slice('The available choices are: '.length).split(' ')[0];
  const spokenText = () => page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('spoken')).textContent);
  const before = await spokenText();
  await page.keyboard.type('+');
  await waitForText(page, `${movePrompt} +`);
  assert.equal(await spokenText(), before);
  await page.keyboard.type(digit);
  lines = await waitForText(page, pausePrompt);
  const equation = lines.find((line) => / \+ /.test(line));
  const said = await spokenLines(page, 'Press any key to continue . . .');
  assert.equal(said[0], equation, said.join('\n'));
  assert.ok(said.some((line) => line.startsWith('The Monkey chooses: ')), said.join('\n'));
  assert.ok(!said.includes(digit), said.join('\n'));
  assert.deepEqual(problems, []);
  await page.close();
});

// The site opened in a browser profile of its own, so that no service
// worker from the other tests answers, with the request for the game's code
// handed to `onGameCode` (to hold it, or to answer it as a host might) and
// every other request served as usual.
/**
 * @param {(request: import('puppeteer-core').HTTPRequest, file: string) => void} onGameCode
 *   `file`: the game's code in the built site
 * @param {(page: Page) => void} [prepare] sets what must be set before the page loads
 */
async function openWithGameCode(onGameCode, prepare = () => {}) {
  const context = await harness.browser.createBrowserContext();
  const { page, problems } = await driver.openPage(context);
  prepare(page);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const code = /\/(tallyquibble-[0-9a-f]+\.wasm)$/.exec(request.url());
    if (code) onGameCode(request, path.join(String(process.env.SITE_DIR), code[1]));
    else request.continue();
  });
  await page.goto(`${harness.origin}/`, { waitUntil: 'domcontentloaded' });
  return { context, page, problems };
}

test('the page says "Loading…" until the game\'s module is ready', async () => {
  /** @type {(value?: void) => void} */
  let releaseModule = () => {};
  const moduleHeld = new Promise(/** @param {(value?: void) => void} resolve */ (resolve) => { releaseModule = resolve; });
  const { context, page, problems } = await openWithGameCode((request) => moduleHeld.then(() => request.continue()));
  await page.waitForFunction(() => document.body.dataset.layout !== undefined);  // the page's script ran
  const state = () => page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('game-state')).textContent);
  assert.equal(await state(), 'Loading…');
  releaseModule();
  await waitForMenu(page);
  assert.equal(await state(), '');
  assert.deepEqual(problems, []);
  await context.close();
});

// The page preloads the game's code as the fetch that compiles it asks for
// it: a preload that does not match (another credentials mode, another
// address) is downloaded for nothing beside the fetch's own copy.
test('the game\'s code is downloaded once: the fetch takes what the page preloaded, with no word of a preload', async () => {
  /** @type {string[]} */
  const requested = [];
  /** @type {string[]} */
  const preloadNotes = [];
  const { context, page, problems } = await openWithGameCode((request) => {
    requested.push(request.url());
    request.continue();
  }, (opened) => opened.on('console', (message) => {
    if (/preload/i.test(message.text())) preloadNotes.push(`${message.type()}: ${message.text()}`);
  }));
  await waitForMenu(page);
  assert.equal(requested.length, 1, requested.join('\n'));
  assert.deepEqual(preloadNotes, []);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a host that does not call the game\'s code application/wasm still serves a game', async () => {
  const { context, page, problems } = await openWithGameCode((request, file) =>
    request.respond({ status: 200, contentType: 'application/octet-stream', body: fs.readFileSync(file) }));
  await waitForMenu(page);
  await page.keyboard.type('1');
  await waitForText(page, 'This is how you play the game!!!');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a host without the game\'s code: the page says the game stopped, and the console names the file', async () => {
  const { context, page, problems } = await openWithGameCode((request) =>
    request.respond({ status: 404, contentType: 'text/plain', body: 'not here' }));
  await page.waitForFunction(
    () => document.getElementById('game-state')?.textContent === 'The game stopped with an error.', { timeout: 30000 });
  // The page's own report, once, and beside it only the browser's word on
  // the failed response: no error left unhandled.
  const report = /^console: .*tallyquibble-[0-9a-f]+\.wasm: 404$/;
  const response = /^console: Failed to load resource: .*\b404\b/;
  assert.equal(problems.filter((problem) => report.test(problem)).length, 1, problems.join('\n'));
  assert.ok(problems.every((problem) => report.test(problem) || response.test(problem)), problems.join('\n'));
  await context.close();
});

test('opened from disk, the page says it must be served, and how', async () => {
  const { page } = await driver.openPage(harness.browser);
  const folder = path.resolve(String(process.env.SITE_DIR));
  await page.goto(`file://${folder}/index.html`);
  const said = String(await page.evaluate(() => document.getElementById('game-state')?.textContent));
  assert.match(said, /must be served/);
  assert.ok(said.includes(`python3 -m http.server -b 127.0.0.1 -d '${folder}/' 8000`), said);
  assert.ok(said.includes('open http://127.0.0.1:8000/'), said);
  // No game comes, so no empty terminal box stands where it would be.
  const boxShown = await page.evaluate(() => getComputedStyle(/** @type {Element} */ (document.getElementById('terminal-box'))).display);
  assert.equal(boxShown, 'none');
  await page.close();
});

// The page's language: chosen in the menu, it is the page's words, its
// <html lang> and the game's, kept on reload; the address's ?lang= wins.
// The game's own words follow once it has catalogs; its name stays.
test('Deutsch chosen in the menu: the page in German, the game told de, the keys still the game\'s, kept on reload', async () => {
  const context = await harness.browser.createBrowserContext();
  const { page, problems } = await driver.openPage(context);
  /** @param {string} address */
  const open = async (address) => {
    await page.goto(`${harness.origin}/${address}`);
    return settled();
  };
  // The page as it is once its game waits for a key.
  const settled = async () => {
    await page.waitForFunction(() => document.body.dataset.wait === 'key' &&
      String(document.querySelector('#terminal .screen')?.textContent).includes('*'.repeat(56)), { timeout: 30000 });
    return page.evaluate(() => ({
      lang: document.documentElement.lang,
      game: String(document.getElementById('terminal')?.dataset.gameLanguages).split(':'),
      menu: /** @type {HTMLSelectElement} */ (document.getElementById('language')).value,
      title: document.title,
      description: document.querySelector('meta[name="description"]')?.getAttribute('content'),
      words: ['#continue', '#play-again', '#click-to-play', '#language-label .label-text']
        .map((selector) => document.querySelector(selector)?.textContent),
      pad: document.getElementById('pad')?.getAttribute('aria-label'),
      named: String(document.querySelector('#terminal .screen')?.textContent).includes('Tallyquibble'),
      focused: document.activeElement === document.querySelector('#terminal textarea'),
    }));
  };
  const english = await open('');
  assert.equal(english.lang, 'en');
  assert.deepEqual(english.game, ['en-US', 'en']);
  assert.deepEqual(english.words, ['Continue', 'Play again', 'Click to play', 'Language']);

  await page.select('#language', 'de');
  await page.waitForFunction(() => document.getElementById('terminal')?.dataset.gameLanguages === 'de');
  const german = await settled();
  const expected = {
    lang: 'de', game: ['de'], menu: 'de', title: 'Tallyquibble',
    description: 'Tallyquibble: Erreiche eine gerade oder ungerade Zahl mit + - * / und den Ziffern 0 bis 9 – jede nur einmal.',
    words: ['Weiter', 'Noch einmal spielen', 'Zum Spielen klicken', 'Sprache'], pad: 'Tasten', named: true, focused: true,
  };
  assert.deepEqual(german, expected);
  // The next key is the fresh game's: echoed right under its menu's box.
  await page.keyboard.type('9');
  await waitForScreen(page, (lines) => lines[lines.lastIndexOf('*'.repeat(56)) + 1] === '9');
  // The game plays in German, and the narrator leaves out the banner it
  // draws in German on top of the next screen, as the game handed it over.
  await page.keyboard.type('2');
  const drawn = await waitForScreen(page, (lines) => lines[0] === '*'.repeat(56) && lines[7] === '*'.repeat(56) &&
    lines.length > 10 && !lines.includes('9'));
  const prompt = String(lastLine(drawn)).trim();
  await page.waitForFunction((line) => [...document.querySelectorAll('#spoken p')].some((p) => p.textContent === line),
    { timeout: 30000 }, prompt);
  const told = await page.evaluate(() => [...document.querySelectorAll('#spoken p')].map((p) => String(p.textContent)));
  const bannerInside = drawn.slice(1, 7).map((line) => line.replace(/^\*|\*$/g, '').trim()).filter((line) => line !== '');
  assert.ok(bannerInside.length >= 2, drawn.join('\n'));
  for (const line of bannerInside) assert.ok(!told.some((said) => said.includes(line)), `told: ${told.join(' | ')}`);

  assert.deepEqual(await open(''), expected);
  const french = await open('?lang=fr');
  assert.deepEqual([french.lang, french.game, french.menu, french.words[0]], ['fr', ['fr'], 'fr', 'Continuer']);
  assert.deepEqual(problems, []);
  await context.close();
});

// The game in another language, asked for by the address, played by keys;
// the side question answered by that language's own letter.
for (const translated of driver.translatedGames) {
  test(`two players by keys in ${translated.lang}: the game and what a screen reader is told in it, no axe violations`, async () => {
    const { page, problems } = await harness.openSite({ query: `?lang=${translated.lang}` });
    await driver.playTranslatedGame(page, translated, {
      press: (key) => page.keyboard.type(key),
      name: async (prompt, name) => {
        await waitForText(page, prompt);
        await page.keyboard.type(`${name}\n`);
      },
      even: translated.even,
    });
    assert.deepEqual(problems, []);
    await page.close();
  });
}

harness.run('at a desk');
