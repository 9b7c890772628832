// The built site in a real browser, played as a person plays it: headless
// Chromium loads the page from a static server on 127.0.0.1, keys are typed
// one by one into the focused terminal, and what the player sees is read
// from the page's DOM. Each game ends at Quit, the farewell and the page's
// "ended" state; no page may log an error on the way.
//
// SITE_DIR: the built site. CHROMIUM: the browser. NODE_PATH: where npm put
// puppeteer-core.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const driver = require('./page_driver');

const { waitForScreen, waitForText } = driver;

let site;
let chromium;

before(async () => {
  site = await driver.serveSite(process.env.SITE_DIR);
  chromium = await driver.launchChromium(process.env.CHROMIUM);
});

after(async () => {
  if (chromium) await chromium.close();
  if (site) await site.close();
});

const movePrompt = 'Please enter an operator, and then an available number:';
const pausePrompt = 'Press any key to continue . . .';

function lastLine(lines) {
  return lines.filter((line) => line !== '').at(-1);
}

function waitForMenu(page) {
  return waitForScreen(page, (lines) => lines.some((line) => line.includes('(3) Quit')) &&
    lines.filter((line) => line !== '').at(-1) === '*'.repeat(56));
}

// A turn of a human player, waiting for the move: who is announced, and the
// current number.
function waitForTurn(page, player, currentNumber) {
  return waitForScreen(page, (lines, [who, current, prompt]) =>
    lines.some((line) => line.startsWith(`${who}, it's your turn`)) &&
    lines.includes(`The current number is: ${current}`) &&
    lines.filter((line) => line !== '').at(-1) === prompt,
  [player, currentNumber, movePrompt]);
}

// A character typed on a keyboard that has it, as on a French layout: the
// key events such a key sends, given to the terminal's text field.
// (Puppeteer's keyboard knows only the US layout, and its type() inserts
// other characters as text without a key press.)
async function typeCharacterKey(page, character) {
  await page.evaluate((typed) => {
    const field = document.querySelector('#terminal textarea');
    for (const type of ['keydown', 'keypress', 'keyup']) {
      const charCode = type === 'keypress' ? typed.charCodeAt(0) : 0;
      field.dispatchEvent(new KeyboardEvent(type, { key: typed, charCode, bubbles: true, cancelable: true }));
    }
  }, character);
}

async function gameState(page) {
  return page.evaluate(() => ({
    text: document.getElementById('game-state').textContent,
    playAgainShown: !document.getElementById('play-again').hidden,
    playAgainFocused: document.activeElement === document.getElementById('play-again'),
  }));
}

// Quit from the menu: the title once more, the farewell, then the page
// says the game has ended and offers another.
async function quitAndSeeTheEnd(page) {
  await page.keyboard.type('3');
  const farewell = await waitForText(page, 'Thanks for playing!');
  assert.ok(farewell.includes('        This game was brought to you by Mara Lindqvist and Teodor Okafor.'),
    farewell.join('\n'));
  await page.waitForFunction(() => !document.getElementById('play-again').hidden, { timeout: 30000 });
  assert.deepEqual(await gameState(page), {
    text: 'The game has ended.', playAgainShown: true, playAgainFocused: true,
  });
}

async function openGame() {
  const { page, problems } = await driver.openPage(chromium.browser);
  await page.goto(`${site.origin}/`);
  return { page, problems };
}

test('the page: title, language, the line on keys, an 80 by 25 terminal with focus', async () => {
  const { page, problems } = await openGame();
  await waitForMenu(page);
  const facts = await page.evaluate(() => {
    const rows = [...document.querySelectorAll('.xterm-rows > div')];
    return {
      title: document.title,
      lang: document.documentElement.lang,
      help: document.getElementById('how-to-play').textContent.replace(/\s+/g, ' '),
      rows: rows.length,
      columns: rows[0].textContent.length,
      focused: document.activeElement === document.querySelector('#terminal textarea'),
    };
  });
  assert.equal(facts.title, 'Tallyquibble');
  assert.equal(facts.lang, 'en');
  assert.match(facts.help, /Keys go straight to the game/);
  assert.match(facts.help, /end it with Enter/);
  assert.ok(facts.rows >= 25, `${facts.rows} rows`);
  assert.ok(facts.columns >= 80, `${facts.columns} columns`);
  assert.ok(facts.focused, 'the terminal has no focus on load');
  // The same text in the tree a screen reader reads (it follows the screen
  // a moment later).
  await page.waitForFunction(
    () => document.querySelector('.xterm-accessibility-tree').textContent.includes('Welcome to Tallyquibble'),
    { timeout: 30000 });

  // Focus leaves (to the page's heading) and a click on the terminal brings
  // it back.
  await page.evaluate(() => document.activeElement.blur());
  await page.click('#terminal');
  assert.ok(await page.evaluate(() => document.activeElement === document.querySelector('#terminal textarea')));

  // Every cell of the menu is on blue, every character bright yellow
  // (a blank cell erased in the game colour carries only its background).
  const cells = await page.evaluate(() => [...document.querySelectorAll('.xterm-rows > div')].slice(0, 8)
    .flatMap((row) => [...row.querySelectorAll('span')])
    .map((span) => ({
      text: span.textContent,
      classes: span.className,
      colour: getComputedStyle(span).color,
      background: getComputedStyle(span).backgroundColor,
    })));
  assert.ok(cells.some((cell) => cell.text.includes('Welcome to Tallyquibble')));
  for (const cell of cells) {
    assert.match(cell.classes, /\bxterm-bg-4\b/, JSON.stringify(cell));
    assert.equal(cell.background, 'rgb(0, 0, 128)', JSON.stringify(cell));
    if (cell.text.trim() === '') continue;
    assert.match(cell.classes, /\bxterm-fg-11\b/, JSON.stringify(cell));
    assert.equal(cell.colour, 'rgb(255, 255, 0)', JSON.stringify(cell));
  }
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
  const moves = [
    ['Bob', '7', '*3', '7 * 3 = 21'],
    ['Ann', '21', '+1', '21 + 1 = 22'],
    ['Bob', '22', '*3', null],  // 3 is used: refused
    ['Bob', '22', '-2', '22 - 2 = 20'],
    ['Ann', '20', '/4', '20 / 4 = 5'],
    ['Bob', '5', '+5', '5 + 5 = 10'],
    ['Ann', '10', '*6', '10 * 6 = 60'],
    ['Bob', '60', '/8', '60 / 8 = 7.5'],
    ['Ann', '7.5', '+9', '7.5 + 9 = 16.5'],
    ['Bob', '16.5', '-0', null],  // the last digit: the final screen follows
  ];
  for (const [player, current, keys, equation] of moves) {
    await waitForTurn(page, player, current);
    for (const key of keys) await page.keyboard.type(key);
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

  // Play again: a fresh run from the title to the menu, answering keys.
  await page.click('#play-again');
  await page.waitForFunction(() => document.getElementById('play-again').hidden, { timeout: 30000 });
  assert.equal((await gameState(page)).text, '');
  await waitForText(page, 'NNNNNNNN');
  await waitForMenu(page);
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
    lines = await waitForScreen(page, (shown, [pause, prompt]) => {
      const last = shown.filter((line) => line !== '').at(-1);
      return last === pause || last === prompt;
    }, [pausePrompt, movePrompt]);
    const text = lines.join('\n');
    if (text.includes('The final number is')) break;
    if (lastLine(lines) === pausePrompt) {
      const chosen = lines.find((line) => line.startsWith('The Monkey chooses: '));
      assert.ok(lines.includes("It is the Monkey's turn!") && chosen, text);
      spent.push(chosen.at(-1));
      await page.keyboard.press('Space');
    } else {
      const available = lines.find((line) => line.startsWith('The available choices are: '));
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
