// The columns and the text size chosen for a room, and where the pad goes.
// A cell here is 0.6 px wide and 1.2 px high per px of text, about what
// DejaVu Sans Mono gives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseFit, layoutFor } from './fit.js';

const cell = { width: 0.6, height: 1.2 };

const fitCases = [
  { name: 'a 360-px phone upright: the narrowest grid, text just above the smallest',
    room: { width: 348, height: 420 }, columns: 56, fontSize: 10.25 },
  { name: 'a room for 56 columns of 10 px exactly', room: { width: 336, height: 500 }, columns: 56, fontSize: 10 },
  { name: 'a little wider: more columns rather than larger text', room: { width: 400, height: 800 }, columns: 63, fontSize: 10.5 },
  { name: 'a desk: 80 columns, the height decides the size', room: { width: 1200, height: 700 }, columns: 80, fontSize: 23.25 },
  { name: 'a phone sideways: 80 columns, the height brings the text to the smallest',
    room: { width: 600, height: 300 }, columns: 80, fontSize: 10 },
  { name: 'too short a room: never below the smallest text, the page scrolls',
    room: { width: 600, height: 200 }, columns: 80, fontSize: 10 },
  { name: 'a huge screen: the largest text', room: { width: 3000, height: 2000 }, columns: 80, fontSize: 26 },
  { name: 'too narrow a room: still 56 columns of the smallest text', room: { width: 200, height: 800 }, columns: 56, fontSize: 10 },
];

for (const { name, room, columns, fontSize } of fitCases) {
  test(`fit: ${name}`, () => assert.deepEqual(chooseFit(room, cell), { columns, fontSize }));
}

const layoutCases = [
  { name: 'no touch is a desk, whatever its shape', touch: false, width: 400, height: 800, layout: 'desk' },
  { name: 'touch held upright: the pad under the terminal', touch: true, width: 412, height: 915, layout: 'under' },
  { name: 'touch held sideways: the pad beside it', touch: true, width: 915, height: 412, layout: 'side' },
  { name: 'a square touch screen: the pad under it', touch: true, width: 800, height: 800, layout: 'under' },
];

for (const { name, touch, width, height, layout } of layoutCases) {
  test(`layout: ${name}`, () => assert.equal(layoutFor(touch, width, height), layout));
}
