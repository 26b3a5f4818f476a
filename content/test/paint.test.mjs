import assert from 'node:assert/strict';
import { test } from 'node:test';

import { flagDrawing } from '../pictures/flag-drawing.mjs';
import { regionMasks } from '../pictures/paint/masks.mjs';
import { flatColours, hexColour } from '../pictures/paint/palette.mjs';
import { findRegions } from '../pictures/paint/regions.mjs';
import { FLAG, templateScene } from '../pictures/paint/template.mjs';
import { renderCrisp } from '../pictures/render.mjs';

function regionsOf(drawing) {
  const { width, height, pixels } = renderCrisp(drawing, 1600);
  return findRegions({ width, height, cells: flatColours(pixels) });
}

const drawn = (shapes) =>
  `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1600 1200"><path d="M0 0h1600v1200H0z" fill="#00F"/>${shapes}</svg>`;
const disc = (x, radius, fill) => `<circle cx="${x}" cy="600" r="${radius}" fill="${fill}"/>`;

const divisions = [
  ['large shapes are painted one by one', disc(400, 200, '#F00') + disc(1200, 200, '#F00'), '#0000FF #FF0000 #FF0000'],
  ['specks of one colour are painted together', disc(400, 40, '#F00') + disc(1200, 8, '#F00'), '#0000FF #FF0000'],
  ['a colour typed twice is one colour', disc(700, 200, '#F00') + disc(900, 100, '#F40505'), '#0000FF #FF0000'],
  ['off-white is white', disc(800, 200, '#F7F7F7'), '#0000FF #FFFFFF'],
  ['a hairline gap is no region', '<path d="M0 0h1600v2H0z" fill="#FFF"/>' + disc(800, 200, '#F00'), '#0000FF #FF0000'],
];

for (const [name, shapes, colours] of divisions) {
  test(name, () => {
    const { regions } = regionsOf(drawn(shapes));
    assert.equal(regions.map(({ colour }) => hexColour(colour)).join(' '), colours);
  });
}

test('a flag that would be unfair to paint is refused', () => {
  assert.throws(() => regionsOf(drawn(disc(800, 10, '#F00'))), /#FF0000 region is too thin/);
  assert.throws(() => regionsOf(drawn(disc(800, 200, '#0000C0'))), /look alike/);
});

test('a finished painting lets nothing show through', () => {
  const { grid, regions } = regionsOf(flagDrawing('ZA'));
  const cover = new Uint8Array(FLAG.width * FLAG.height);
  for (const { left, top, width, alpha } of regionMasks(grid, regions.length)) {
    alpha.forEach((value, index) => {
      const pixel = (top + Math.floor(index / width)) * FLAG.width + left + (index % width);
      cover[pixel] = Math.max(cover[pixel], value);
    });
  }
  assert.ok(cover.every((value) => value === 255));
});

test('a region is placed by its centre, with y up', () => {
  const topLeftQuarter = { name: 'region0', colour: 0x11457e, mask: { left: 0, top: 0, width: 400, height: 300 } };
  assert.match(templateScene('PaintTheFlag/xx', [topLeftQuarter]), /at="-114 85.5" size="228 171" .* target="#11457E"/);
});
