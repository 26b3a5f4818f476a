import assert from 'node:assert/strict';
import { test } from 'node:test';

import { geoContains } from 'd3-geo';

import { readTable } from '../lib/table.mjs';
import { landOf } from '../pictures/maps/atlas.mjs';
import { outlinePath } from '../pictures/maps/outline.mjs';

function landInTable(code) {
  const { areas } = readTable('maps.tsv').find((row) => row.code === code);
  return landOf(code, areas.split('+'));
}

test('borders are the recognised ones', () => {
  const holds = (code, point) => geoContains({ type: 'MultiPolygon', coordinates: landInTable(code) }, point);
  assert.ok(holds('UA', [34.4, 45.3]), 'Crimea');
  assert.ok(!holds('RU', [34.4, 45.3]), 'Crimea');
  assert.ok(holds('MA', [-8.0, 31.6]), 'Marrakesh');
  assert.ok(!holds('MA', [-13.0, 26.5]), 'Western Sahara');
  assert.ok(holds('SO', [44.1, 9.6]), 'Hargeisa');
  assert.ok(holds('CY', [33.7, 35.25]), 'the north of Cyprus');
});

test('France keeps Corsica, and loses its specks and its overseas lands', () => {
  const path = outlinePath(landInTable('FR'), 250, [[0, 0], [640, 640]]);
  assert.equal(path.match(/M/g).length, 2);
});
