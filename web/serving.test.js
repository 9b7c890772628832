// How the page opened from disk says to serve its folder: the folder from
// the page's file: URL, decoded, and quoted whole for a POSIX shell.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { howToServe } from './serving.js';

const cases = [
  { pathname: '/home/ann/site/index.html', folder: '/home/ann/site/' },
  { pathname: '/home/ann/my%20games/index.html', folder: '/home/ann/my games/' },
  { pathname: "/srv/Ann's%20site/", folder: "/srv/Ann's site/" },
  { pathname: '/tmp/%24HOME%20%60x%60/index.html', folder: '/tmp/$HOME `x`/' },
  { pathname: '/C:/Users/Zo%C3%AB/site/index.html', folder: '/C:/Users/Zoë/site/' },
];

for (const { pathname, folder } of cases) {
  test(`serving: ${pathname} is served from ${folder}`, () => {
    const { command, address } = howToServe(pathname);
    assert.equal(address, 'http://127.0.0.1:8000/');
    const words = command.split(' ');
    assert.deepEqual([...words.slice(0, 6), words.at(-1)], ['python3', '-m', 'http.server', '-b', '127.0.0.1', '-d', '8000']);
    // The shell hands the server the folder as one word, as it is.
    const quoted = command.slice(command.indexOf(' -d ') + 4, command.lastIndexOf(' 8000'));
    assert.equal(execFileSync('sh', ['-c', `printf '%s' ${quoted}`]).toString(), folder);
  });
}
