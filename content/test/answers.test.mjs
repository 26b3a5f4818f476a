import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parseTable, readTable } from '../lib/table.mjs';
import { checkedAnswers } from '../questions/answers.mjs';
import { capitalsInCldr, countriesInCldr } from '../questions/cldr-names.mjs';

const [brazil, canada] = readTable('countries.tsv');
const checkCanadaWith = (cells) => checkedAnswers('sample.tsv', [brazil, { ...canada, ...cells }]);

const refusals = [
  ['a missing answer', { pl: '' }, /pl "" is missing/],
  ['lower case', { en: 'Canada' }, /U\+0061/],
  ['a decomposed accent', { es: 'CANADA\u0301' }, /U\+0301/],
  ["another language's accent", { en: 'CANADÁ' }, /U\+00C1/],
  ['a Latin look-alike in Cyrillic', { ru: 'КАНАДA' }, /U\+0041/],
  ['a typographic apostrophe', { fr: 'L\u2019ACADIE' }, /U\+2019/],
  ['the mark that breaks a row of tiles', { en: 'CAN|ADA' }, /U\+007C/],
  ['an Arabic vowel mark', { ar: 'ك\u064Eندا' }, /U\+064E/],
  ['kanji', { ja: '加奈陀' }, /U\+52A0/],
  ['a katakana middle dot', { ja: 'カナ・ダ' }, /U\+30FB/],
  ['a trailing space', { id: 'KANADA ' }, /does not start with a letter/],
  ['a dash between spaces', { de: 'KANADA - OTTAWA' }, /does not start with a letter/],
  ['five words', { en: 'A B C D E' }, /more than 4 words/],
  ['too many letters', { en: 'A'.repeat(24) }, /more than 23 letters/],
  ["another row's answer", { it: brazil.it }, /also the answer for BR/],
];

for (const [what, cells, reason] of refusals) {
  test(`refuses ${what}, naming the row`, () => {
    assert.throws(() => checkCanadaWith(cells), reason);
    assert.throws(() => checkCanadaWith(cells), /sample\.tsv:3 \(CA\)/);
  });
}

test('refuses a repeated or malformed code', () => {
  assert.throws(() => checkCanadaWith({ code: 'BR' }), /listed twice/);
  assert.throws(() => checkCanadaWith({ code: 'ca' }), /not two capital letters/);
});

test('refuses a row with a stray tab', () => {
  assert.throws(() => parseTable('sample.tsv', 'code\ten\nCA\t\tCANADA\n'), /sample\.tsv:2 \(CA\)/);
});

test('accepts the symbols that stand between tiles', () => {
  const cells = { en: "ST. JOHN'S", fr: 'PAYS-BAS', he: 'צ׳ילה' };
  assert.equal(checkCanadaWith(cells).get('CA').en, cells.en);
});

test("holds each answer against CLDR's name where that name would fit the tiles", () => {
  const emirates = readTable('countries.tsv').find(({ code }) => code === 'AE');
  const check = (cells) => checkedAnswers('sample.tsv', [{ ...emirates, ...cells }], countriesInCldr);
  const undecided = /sample\.tsv:2 \(AE\): es "EMIRATOS ÁRABES" is shorter than CLDR's "EMIRATOS ÁRABES UNIDOS"/;
  assert.throws(() => check({ es: 'EMIRATOS ÁRABES' }), undecided);
  const kept = check({ es: 'EMIRATOS ÁRABES', kept: `${emirates.kept}; es: a reason` });
  assert.equal(kept.get('AE').es, 'EMIRATOS ÁRABES');
  // German's whole name has more letters than the tiles hold, so its short one needs no reason.
  assert.deepEqual([check({}).get('AE').de, check({}).get('AE').kept], ['VAE', undefined]);
});

test('refuses a kept reason that excuses nothing, or that names no language', () => {
  const senegal = readTable('capitals.tsv').find(({ code }) => code === 'SN');
  const check = (cells) => checkedAnswers('sample.tsv', [{ ...senegal, ...cells }], capitalsInCldr);
  assert.throws(() => check({ he: 'דקר' }), /he "דקר" is not CLDR's "דקאר"/);
  const idle = /kept gives a reason for he "דקאר", which needs none/;
  assert.throws(() => check({ kept: 'he: CLDR spells it so' }), idle);
  assert.throws(() => check({ kept: 'hebrew: a reason' }), /kept "hebrew: a reason" is not a language code/);
});
