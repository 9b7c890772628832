// The browser build fed a script through its input writes, byte for byte,
// what the Linux build writes through a pipe: the committed transcripts, the
// same exit status, and the same ending at end of input. Run under Node with
// the very game the site serves (node_console.js): the .wasm it copies and
// the glue it bundles into the page's script.
//
// GAME_JS: the game's glue, its .wasm beside it. TRANSCRIPTS_DIR: the Linux
// transcripts.
'use strict';

const { describe, test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const gameScript = String(process.env.GAME_JS);
const transcriptsDir = String(process.env.TRANSCRIPTS_DIR);
const nodeConsole = path.join(__dirname, 'node_console.js');

// Each game sits through the title and farewell waits (at their real length
// in the web preset on its own, at a tenth in a test build's nested tree); a
// hung game is stopped at this bound and fails.
const longestGameMs = 60000;

/**
 * @typedef {object} Ending
 * @property {Buffer} output
 * @property {string} errors
 * @property {number | null} status
 * @property {NodeJS.Signals | null} signal
 */

/**
 * @param {Buffer | string} input bytes, or a string of one byte a character
 * @param {Record<string, string>} [environment] what the game's environment adds
 * @returns {Promise<Ending>}
 */
function runPiped(input, environment = {}) {
  return new Promise((resolve, reject) => {
    const game = spawn(process.execPath, [nodeConsole, gameScript],
      { stdio: ['pipe', 'pipe', 'pipe'], env: { ...process.env, LANGUAGE: 'en', ...environment } });
    /** @type {Buffer[]} */
    const output = [];
    /** @type {Buffer[]} */
    const errors = [];
    const timer = setTimeout(() => game.kill('SIGKILL'), longestGameMs);
    game.stdout.on('data', (chunk) => output.push(chunk));
    game.stderr.on('data', (chunk) => errors.push(chunk));
    game.on('error', reject);
    game.on('close', (status, signal) => {
      clearTimeout(timer);
      resolve({
        output: Buffer.concat(output),
        errors: Buffer.concat(errors).toString(),
        status,
        signal,
      });
    });
    game.stdin.end(Buffer.isBuffer(input) ? input : Buffer.from(input, 'latin1'));
  });
}

/** @param {string} name */
function transcript(name) {
  return fs.readFileSync(path.join(transcriptsDir, name));
}

// The games mostly wait (title, farewell), so they run side by side.
describe('the browser build through a pipe', { concurrency: true }, () => {
  // The keys the Linux build's own piped tests play, kept beside their
  // transcripts.
  const wholeRuns = [
    { name: 'a wrong key, the instructions, then Quit', input: transcript('menu_tour.in'), transcript: 'menu_tour.txt' },
    { name: 'a two-player game with refused keys', input: transcript('two_player_game.in'),
      transcript: 'two_player_game.txt' },
    // The Monkey plays the same moves as on Linux: the copy of the game the
    // tests play draws the same values on every platform.
    { name: 'a game against the Monkey', input: transcript('one_player_game.in'), transcript: 'one_player_game.txt' },
  ];

  for (const run of wholeRuns) {
    test(`${run.name}: byte for byte the Linux transcript, exit status 0`, async () => {
      const ending = await runPiped(run.input);
      assert.equal(ending.errors, '');
      assert.equal(ending.signal, null);
      assert.equal(ending.status, 0);
      assert.ok(ending.output.equals(transcript(run.transcript)),
        `output differs from ${run.transcript}:\n${ending.output.toString('latin1')}`);
    });
  }

  // Each language's two-player game and game against the Monkey, as the
  // Linux build plays them: the page fetches the language's catalog as this
  // console reads it from the compiled catalogs' folder.
  const languages = fs.readdirSync(transcriptsDir).map((name) => /^two_player_game\.(\w+)\.txt$/.exec(name))
    .filter((found) => found !== null).map((found) => String(found?.[1]));
  test('every language has its two-player transcript', () => assert.ok(languages.length >= 6, languages.join()));
  for (const language of languages) {
    for (const kind of ['two_player_game', 'one_player_game']) {
      test(`${kind} in ${language}: byte for byte the Linux transcript`, async () => {
        const ending = await runPiped(transcript(`${kind}.in`),
          { LANGUAGE: language, CATALOG_DIR: String(process.env.CATALOG_DIR) });
        assert.equal(ending.status, 0);
        assert.ok(ending.output.equals(transcript(`${kind}.${language}.txt`)),
          `output differs from ${kind}.${language}.txt:\n${ending.output.toString()}`);
      });
    }
  }

  // Where the input runs out, the game ends with status 1 and writes nothing
  // more: what it wrote is the head of the whole run's transcript, ending at
  // the wait that found no key.
  const cutShort = [
    { name: 'with no input at all', input: '', headOf: 'menu_tour.txt',
      endsWith: '(3) Quit                                       *\n' +
        '********************************************************\n' },
    { name: 'after a refused menu key', input: '9', headOf: 'menu_tour.txt',
      endsWith: '9\nThat is not a valid choice!  Pick again: ' },
    // From a pipe each byte is a key, the bytes of an arrow too.
    { name: 'after an arrow\'s three bytes at the menu, three refused keys', input: '\x1b[A', headOf: null,
      endsWith: '********\n\nThat is not a valid choice!  Pick again: [\nThat is not a valid choice!  Pick again: A\n' +
        'That is not a valid choice!  Pick again: ' },
    { name: 'in the instructions pause', input: '91', headOf: 'menu_tour.txt',
      endsWith: 'Press any key to continue . . . ' },
    { name: 'at the welcome pause', input: '22Ann\nBob\ne', headOf: 'two_player_game.txt',
      endsWith: 'Since Ann is even,  Bob is odd!!!!\nPress any key to continue . . . ' },
    { name: 'in the middle of a name line', input: '22An', headOf: null,
      endsWith: 'An, would you like to be even or odd (e/o)? ' },
  ];

  for (const run of cutShort) {
    test(`end of input ${run.name}: exit status 1, nothing more written`, async () => {
      const ending = await runPiped(run.input);
      assert.equal(ending.status, 1);
      const written = ending.output.toString('latin1');
      assert.ok(written.endsWith(run.endsWith), `ends with:\n${written.slice(-200)}`);
      if (run.headOf) {
        assert.ok(transcript(run.headOf).subarray(0, ending.output.length).equals(ending.output),
          `not the head of ${run.headOf}`);
      }
    });
  }

  // The Linux and Windows builds are held to the same: names on CR LF lines
  // with a NUL, an Escape, a tab, a C1 control and more than 19 characters;
  // the input ends at the welcome pause.
  test('names on CR LF lines with controls: byte for byte the Linux transcript, exit status 1', async () => {
    const ending = await runPiped(transcript('crlf_names.in'));
    assert.equal(ending.status, 1);
    assert.ok(ending.output.equals(transcript('crlf_names.txt')),
      `output differs from crlf_names.txt:\n${ending.output.toString('latin1')}`);
  });

  test('name lines longer than nineteen characters lose only their tail', async () => {
    const ending = await runPiped(
      '22Bartholomew Fitzgerald\n\xc3\x89milie-Fran\xc3\xa7oise de Montmorency\ne');
    const written = ending.output.toString('latin1');
    assert.equal(ending.status, 1);
    assert.ok(written.includes('Bartholomew Fitzger, would you like to be even or odd (e/o)? e\n'));
    assert.ok(written.includes('\tBartholomew Fitzger, you are playing against ' +
      '\xc3\x89milie-Fran\xc3\xa7oise de.\n'));
  });
});
