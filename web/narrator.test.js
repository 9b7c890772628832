// What a screen reader is told, from the game's own text: the screens of
// the Linux build's transcripts, and the banner as the game draws it there
// under every clear (the page has it from the game's module).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { narration } from './narrator.js';

/** @param {string} name */
const transcript = (name) => fs.readFileSync(new URL(`../tests/e2e/transcripts/${name}`, import.meta.url));

// The lines told at each wait, given the bytes the game wrote between them.
/** @param {...(string | Uint8Array)} pieces */
function told(...pieces) {
  const narrator = narration(banner);
  return pieces.map((piece) => {
    narrator.written(typeof piece === 'string' ? new TextEncoder().encode(piece) : piece);
    return narrator.take();
  });
}

// The screens of a transcript, cut at each clear (a form feed).
/** @param {string} name */
function screens(name) {
  return transcript(name).toString('utf8').split('\f');
}

// The box the game draws on top of a screen under the banner.
const banner = screens('two_player_game.txt')[4].split('\n').slice(0, 9).join('\n');
const bannerLines = banner.split('\n');

test('narrator: the banner, as the game draws it, is a box of eight lines and a blank one', () => {
  assert.match(bannerLines[0], /^\*{56}$/);
  assert.match(bannerLines[7], /^\*{56}$/);
  assert.equal(bannerLines[8], '');
});

const screenCases = [
  { name: 'the title picture is the game\'s name, once', transcript: 'two_player_game.txt', screen: 1,
    lines: ['Tallyquibble'] },
  { name: 'the menu: its lines without the box, the tab a space', transcript: 'two_player_game.txt', screen: 2,
    lines: ['Welcome to Tallyquibble, by Mara and Teodor!', 'What would you like to do?',
      '(1) Find out how to play the game.', '(2) Play the game.', '(3) Quit', '2'] },
  { name: 'a screen under the banner: its question alone', transcript: 'two_player_game.txt', screen: 4,
    lines: ['Player One, What is your first name?'] },
  { name: 'a screen with nothing but the banner tells nothing', transcript: 'two_player_game.txt', screen: 6,
    lines: [] },
];

for (const { name, transcript: file, screen, lines } of screenCases) {
  test(`narrator: ${name}`, () => assert.deepEqual(told(screens(file)[screen])[0], lines));
}

test('narrator: no banner line is told in a whole game', () => {
  const [lines] = told(transcript('two_player_game.txt'));
  const inside = bannerLines.map((line) => line.replace(/^\*|\*$/g, '').trim()).filter((line) => line !== '');
  assert.ok(inside.length > 0);
  for (const line of inside) assert.ok(!lines.includes(line), line);
  assert.ok(lines.includes('How many players are there? (1/2) 2'), lines.join('\n'));
});

test('narrator: escape sequences, CR and blank lines are not told', () => {
  assert.deepEqual(told('\x1b[93;44m\x1b[H\x1b[2J\x1b[3JHello\r\n\n\x1b[Aagain\n')[0], ['Hello', 'again']);
});

test('narrator: a character cut between two writes is never garbled', () => {
  const bytes = new TextEncoder().encode('Zoë, pick\n');
  assert.deepEqual(told(bytes.subarray(0, 3), bytes.subarray(3)), [['Zo'], ['ë, pick']]);
});

const textCases = [
  { name: 'CR and a form feed each end a line', written: 'Loading\rReady\fNext\n', lines: ['Loading', 'Ready', 'Next'] },
  { name: 'a reset of colours and a two-byte escape go', written: '\x1b[0mHello, \x1bcworld\n', lines: ['Hello, world'] },
  { name: 'runs of spaces and tabs are one space', written: 'A  B\tC\n', lines: ['A B C'] },
  { name: 'a box line whose text touches its sides', written: '*Hello*\n* Bye *\n', lines: ['Hello', 'Bye'] },
  { name: 'a border of asterisks is not told', written: '*****\n', lines: [] },
  { name: 'each title picture is the game\'s name once', written: '| \\ |\n|  \\|\nby Mara\n|_|\n', lines: ['Tallyquibble', 'by Mara', 'Tallyquibble'] },
  { name: 'a rule of underscores and slashes is no title picture', written: '__//__\n', lines: ['__//__'] },
];

for (const { name, written, lines } of textCases) {
  test(`narrator: ${name}`, () => assert.deepEqual(told(written)[0], lines));
}

test('narrator: a reset forgets what was written', () => {
  const narrator = narration(banner);
  narrator.written(new TextEncoder().encode('Old game\n'));
  narrator.reset();
  narrator.written(new TextEncoder().encode('3 players\n'));
  assert.deepEqual(narrator.take(), ['3 players']);
});
