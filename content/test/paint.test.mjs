import assert from 'node:assert/strict';
import { test } from 'node:test';

import { flagDrawing } from '../pictures/flag-drawing.mjs';
import { regionMasks } from '../pictures/paint/masks.mjs';
import { flatColours, hexColour } from '../pictures/paint/palette.mjs';
import { checkSeparations, findRegions } from '../pictures/paint/regions.mjs';
import { FLAG, templateScene } from '../pictures/paint/template.mjs';
import { renderCrisp } from '../pictures/render.mjs';

function regionsOf(drawing) {
  const { width, height, pixels } = renderCrisp(drawing, 1600);
  return findRegions({ width, height, cells: flatColours(pixels) });
}

const drawn = (shapes) =>
  `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1600 1200"><path d="M0 0h1600v1200H0z" fill="#00F"/>${shapes}</svg>`;
const disc = (x, radius, fill) => `<circle cx="${x}" cy="600" r="${radius}" fill="${fill}"/>`;

const band = '<path d="M0 400h1600v400H0z" fill="#FF0"/>';
const starAcrossTheBand = '<path d="m800 400 130 400-340.25-247.25H1010L670 800z" fill="#000"/>';

const stripes = '<path d="M0 300h1600v50H0zM0 850h1600v50H0z" fill="#FFF"/>';
const thinRing = '<circle cx="500" cy="600" r="200" fill="none" stroke="#F00" stroke-width="44"/>';

const divisions = [
  ['large shapes are painted one by one', disc(400, 200, '#F00') + disc(1200, 200, '#F00'), '#0000FF #FF0000 #FF0000'],
  ['specks of one colour are painted together', disc(400, 40, '#F00') + disc(1200, 8, '#F00'), '#0000FF #FF0000'],
  ['a colour typed twice is one colour', disc(700, 200, '#F00') + disc(900, 100, '#F40505'), '#0000FF #FF0000'],
  ['off-white is white', disc(800, 200, '#F7F7F7'), '#0000FF #FFFFFF'],
  ['a hairline gap is no region', '<path d="M0 0h1600v2H0z" fill="#FFF"/>' + disc(800, 200, '#F00'), '#0000FF #FF0000'],
  ['a strip that a band leaves along the edge ties nothing', '<path d="M700 2h200v1198H700z" fill="#F00"/>', '#0000FF #0000FF #FF0000'],
  ['a band is one region on both sides of a tip', band + starAcrossTheBand, '#000000 #0000FF #0000FF #FFFF00'],
  ['thin stripes across the flag are painted one by one', stripes, '#0000FF #0000FF #0000FF #FFFFFF #FFFFFF'],
  [
    'a thin crescent is a shape apart from the star beside it',
    thinRing + disc(1200, 60, '#F00'),
    '#0000FF #0000FF #FF0000 #FF0000',
  ],
];

for (const [name, shapes, colours] of divisions) {
  test(name, () => {
    const { regions } = regionsOf(drawn(shapes));
    assert.equal(regions.map(({ colour }) => hexColour(colour)).join(' '), colours);
  });
}

// Each stripe, edge of a band, crescent and star is a tap of its own, however thin it is.
const shapesOfFlags = [
  ['KP', '#FFFFFF', 3],
  ['CD', '#F7D618', 3],
  ['TT', '#FFFFFF', 2],
  ['LY', '#FFFFFF', 2],
  ['TR', '#FFFFFF', 2],
  ['DZ', '#D21034', 2],
  ['TN', '#E70013', 3],
];

test('the flags paint every stripe, edge, crescent and star apart', () => {
  for (const [code, colour, count] of shapesOfFlags) {
    const { regions } = regionsOf(flagDrawing(code));
    assert.equal(regions.filter((region) => hexColour(region.colour) === colour).length, count, code);
  }
});

test('a flag that would be unfair to paint is refused', () => {
  assert.throws(() => regionsOf(drawn(disc(800, 10, '#F00'))), /#FF0000 region is too thin/);
  assert.throws(() => regionsOf(drawn(disc(800, 200, '#0000C0'))), /look alike/);
});

test('regions that join separate areas, or keep a sliver apart, are refused', () => {
  const [width, height] = [1600, 1200];
  const grid = (...rectangles) => {
    const cells = new Int32Array(width * height);
    for (const [region, left, top, right, bottom] of rectangles) {
      for (let row = top; row < bottom; row++) cells.fill(region, row * width + left, row * width + right);
    }
    return { width, height, cells };
  };
  const [blue, red] = [{ colour: 0x0000ff }, { colour: 0xff0000 }];
  const halves = grid([0, 0, 0, 700, height], [1, 700, 0, 900, height], [0, 900, 0, width, height]);
  assert.throws(() => checkSeparations(halves, [blue, red]), /#0000FF region joins 2 areas/);
  const bandAndSpeck = grid([0, 0, 0, width, height], [1, 0, 1190, width, height], [1, 700, 100, 800, 200]);
  assert.throws(() => checkSeparations(bandAndSpeck, [blue, red]), /#FF0000 band runs across the flag/);
  const sliver = grid([0, 0, 0, width, 600], [1, 0, 600, width, height], [2, 700, 602, 800, 700]);
  assert.throws(() => checkSeparations(sliver, [blue, red, { ...blue }]), /#0000FF sliver is cut off/);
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
