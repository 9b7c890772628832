// The built site served on 127.0.0.1 by a tiny static server, for the page
// tests and the page benchmarks (it needs no package).
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

/** @type {Record<string, string>} */
const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

// Every file of the built site but these has a content-hashed name, and so
// never changes content.
const revalidated = new Set(['index.html', 'sw.js']);

// Serves the files of one folder, nothing below or above it, on an
// ephemeral port of the loopback interface; with `gzip`, compressed for a
// browser that takes it, as most web hosts serve a site; with `caching`, the
// hashed files kept for a year and the rest revalidated, as a host may.
/**
 * @param {string} folder
 * @param {{ gzip?: boolean, caching?: boolean }} [options]
 * @returns {Promise<{ origin: string, close: () => Promise<void> }>}
 */
function serveSite(folder, { gzip = false, caching = false } = {}) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url ?? '/', 'http://localhost').pathname.slice(1) || 'index.html';
    if (name.includes('/') || name.startsWith('.')) {
      response.writeHead(404).end();
      return;
    }
    const file = path.join(folder, name);
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      /** @type {Record<string, string>} */
      const headers = { 'content-type': contentTypes[path.extname(file)] || 'application/octet-stream' };
      if (caching) {
        headers['cache-control'] = revalidated.has(name) ? 'no-cache' : 'public, max-age=31536000, immutable';
      }
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        headers['content-encoding'] = 'gzip';
        response.writeHead(200, headers);
        response.end(zlib.gzipSync(body, { level: 9 }));
        return;
      }
      response.writeHead(200, headers);
      response.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = /** @type {import('node:net').AddressInfo} */ (server.address());
      resolve({
        origin: `http://127.0.0.1:${port}`,
        close: () => new Promise(/** @param {(value?: void) => void} done */ (done) => {
          server.closeAllConnections();
          server.close(() => done());
        }),
      });
    });
  });
}

module.exports = { serveSite };
