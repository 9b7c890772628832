// What key presses and pad taps send: the bytes a terminal sends for the
// same key, so the game decides every key the same way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { textOfKey } from './typing.js';
import { textOfPadKey } from './pad.js';

const keyCases = [
  { name: 'a printable character', event: { key: '+' }, text: '+' },
  { name: 'a letter', event: { key: 'a' }, text: 'a' },
  { name: 'a character beyond the first plane', event: { key: '🐒' }, text: '🐒' },
  { name: 'a character beyond ASCII', event: { key: 'é' }, text: 'é' },
  { name: 'Enter', event: { key: 'Enter' }, text: '\r' },
  { name: 'Backspace', event: { key: 'Backspace' }, text: '\x7f' },
  { name: 'Escape', event: { key: 'Escape' }, text: '\x1b' },
  { name: 'an arrow', event: { key: 'ArrowUp' }, text: '\x1b[A' },
  { name: 'F1', event: { key: 'F1' }, text: '\x1bOP' },
  { name: 'Delete', event: { key: 'Delete' }, text: '\x1b[3~' },
  { name: 'Ctrl-U', event: { key: 'u', ctrlKey: true }, text: '\x15' },
  { name: 'Ctrl-H', event: { key: 'H', ctrlKey: true }, text: '\b' },
  { name: 'Ctrl-C with nothing selected', event: { key: 'c', ctrlKey: true }, text: '\x03' },
  { name: 'Ctrl-C with a selection stays the browser\'s', event: { key: 'c', ctrlKey: true }, selection: true, text: null },
  { name: 'Ctrl-R stays the browser\'s', event: { key: 'r', ctrlKey: true }, text: null },
  { name: 'Ctrl-V stays the browser\'s: it pastes', event: { key: 'v', ctrlKey: true }, text: null },
  { name: 'AltGr (Ctrl with Alt) types its character', event: { key: '@', ctrlKey: true, altKey: true }, text: '@' },
  { name: 'Alt with a letter types the letter', event: { key: 'a', altKey: true }, text: 'a' },
  { name: 'Ctrl with a digit sends nothing', event: { key: '1', ctrlKey: true }, text: null },
  { name: 'a phone keyboard\'s key, Unidentified, sends nothing itself', event: { key: 'Unidentified' }, text: null },
  { name: 'Shift alone sends nothing', event: { key: 'Shift' }, text: null },
];

for (const { name, event, selection = false, text } of keyCases) {
  test(`key press: ${name}`, () => {
    assert.equal(textOfKey({ ctrlKey: false, altKey: false, ...event }, selection), text);
  });
}

const padCases = [
  { name: '⌫ is Backspace', key: 'Backspace', text: '\x7f' },
  { name: '⏎ is Enter', key: 'Enter', text: '\r' },
  { name: 'Continue is a space', key: ' ', text: ' ' },
  { name: 'an operator is itself', key: '*', text: '*' },
  { name: 'a digit is itself', key: '7', text: '7' },
];

for (const { name, key, text } of padCases) {
  test(`pad: ${name}`, () => assert.equal(textOfPadKey(key), text));
}
