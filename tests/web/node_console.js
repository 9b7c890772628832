// Runs the browser build of the game under Node with its standard input and
// output as the terminal, so that a script can play it as it plays the Linux
// build through a pipe: one byte is one key, a line ends at a newline, no
// escape sequences are written, a cleared screen is a form feed, and the end
// of the input ends the game with exit status 1.
//
//   node node_console.js <the game's .js> [<its .wasm>] [-- <the game's arguments>]
//
// The terminal is the one src/platform/web.cpp describes. The .wasm is
// handed over as bytes: the same files the site serves, with no
// fetch under Node.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// Bytes of a stream, awaited one at a time: a pending promise while none
// has arrived, -1 once the stream has ended, and -2 when a wait of
// `waitMs` passed with none.
/** @param {NodeJS.ReadableStream} stream */
function byteSource(stream) {
  /** @type {number[]} */
  const queue = [];
  let head = 0;
  let ended = false;
  /** @type {(() => void) | null} */
  let wake = null;
  const wakeReader = () => {
    if (wake) wake();
    wake = null;
  };
  stream.on('data', /** @param {Buffer} chunk */ (chunk) => {
    for (const byte of chunk) queue.push(byte);
    wakeReader();
  });
  stream.on('end', () => {
    ended = true;
    wakeReader();
  });
  /**
   * @param {string} kind
   * @param {number} [waitMs]
   */
  return async function nextByte(kind, waitMs) {
    let timedOut = false;
    const timer = waitMs === undefined ? undefined : setTimeout(() => {
      timedOut = true;
      wakeReader();
    }, waitMs);
    while (head === queue.length && !ended && !timedOut) {
      await new Promise((resolve) => { wake = () => resolve(undefined); });
    }
    clearTimeout(timer);
    if (head < queue.length) return queue[head++];
    return ended ? -1 : -2;
  };
}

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
 */
function pipeTerminal(input, outputFd) {
  return {
    takesEscapes: false,
    /** @param {Uint8Array} bytes */
    write: (bytes) => writeAll(outputFd, bytes),
    byte: byteSource(input),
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
    gameTerminal: pipeTerminal(process.stdin, 1),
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
