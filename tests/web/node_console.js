// Runs the browser build of the game under Node with its standard input and
// output as the terminal, so that a script can play it as it plays the Linux
// build through a pipe: one byte is one key, a line ends at a newline, no
// escape sequences are written, a cleared screen is a form feed, and the end
// of the input ends the game with exit status 1.
//
//   node node_console.js <the game's .js> [<its .wasm>] [-- <the game's arguments>]
//
// The terminal is a GameTerminal (web/tallyquibble.d.ts), its input the
// page's own queue (web/input_queue.js), ended with standard input. The
// .wasm is handed over as bytes: the same files the site serves, with no
// fetch under Node.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// Blocking writes straight to the descriptor: everything written is out
// before the game waits, and before the process ends.
/**
 * @param {number} fd
 * @param {Uint8Array} bytes
 */
function writeAll(fd, bytes) {
  let offset = 0;
  while (offset < bytes.length) {
    try {
      offset += fs.writeSync(fd, bytes, offset, bytes.length - offset);
    } catch (error) {
      if (/** @type {NodeJS.ErrnoException} */ (error).code !== 'EAGAIN') throw error;
    }
  }
}

// A pipe takes no escapes: the game reads every byte as a key and a line up
// to its newline itself, so no line editing is asked for.
/**
 * @param {NodeJS.ReadableStream} input
 * @param {number} outputFd
 * @returns {Promise<import('../../web/tallyquibble.js').GameTerminal>}
 */
async function pipeTerminal(input, outputFd) {
  /** @type {typeof import('../../web/input_queue.js')} */
  const { inputQueue } = await import('../../web/input_queue.js');
  const queue = inputQueue();
  input.on('data', /** @param {Buffer} chunk */ (chunk) => queue.push(chunk));
  input.on('end', () => queue.end());
  return {
    takesEscapes: false,
    write: (bytes) => writeAll(outputFd, bytes),
    byte: (kind, waitMs) => queue.next(waitMs),
  };
}

// main's argc and argv, the program's name first, in the module's memory.
/**
 * @param {{ _malloc(size: number): number, HEAPU8: Uint8Array, HEAPU32: Uint32Array }} game
 * @param {string[]} words
 */
function commandLine(game, words) {
  const all = ['tallyquibble', ...words].map((word) => Buffer.from(`${word}\0`));
  const table = game._malloc(4 * (all.length + 1)) / 4;
  all.forEach((bytes, i) => { game.HEAPU32[table + i] = game._malloc(bytes.length); game.HEAPU8.set(bytes, game.HEAPU32[table + i]); });
  game.HEAPU32[table + all.length] = 0;
  return [all.length, 4 * table];
}

async function main() {
  const dash = process.argv.indexOf('--');
  const [gameScript, wasmFile] = process.argv.slice(2, dash < 0 ? undefined : dash);
  if (!gameScript) {
    process.stderr.write('usage: node node_console.js <game .js> [<game .wasm>]\n');
    process.exit(2);
  }
  const gamePath = path.resolve(gameScript);
  const wasmPath = wasmFile ? path.resolve(wasmFile) : gamePath.replace(/\.js$/, '.wasm');
  const createTallyquibble = require(gamePath);
  const game = await createTallyquibble({
    gameTerminal: await pipeTerminal(process.stdin, 1),
    // The player's language as the Linux build reads it, and the catalogs
    // from the folder the site's are copied from.
    gameLanguages: process.env.LANGUAGE,
    gameCatalog: async (/** @type {string} */ name) => (process.env.CATALOG_DIR
      ? new Uint8Array(fs.readFileSync(path.join(process.env.CATALOG_DIR, `${name}.mo`))) : null),
    wasmBinary: fs.readFileSync(wasmPath),
  });
  // main either returns (Quit) or calls exit() (end of input); the
  // runtime reports the second as a rejection carrying the status.
  const words = dash < 0 ? [] : process.argv.slice(dash + 1);
  const status = await game.ccall('main', 'number', ['number', 'number'], commandLine(game, words), { async: true }).catch(/** @param {any} error */ (error) => {
    if (error && error.name === 'ExitStatus') return error.status;
    throw error;
  });
  process.exit(status);
}

main();
