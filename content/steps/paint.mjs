// The paint-the-flag templates, cut from the flags themselves.

import { forEachRow, readTable } from '../lib/table.mjs';
import { flagDrawing } from '../pictures/flag-drawing.mjs';
import { borderLines, CELLS_PER_PIXEL, regionMasks } from '../pictures/paint/masks.mjs';
import { flatColours, hexColour, WHITE } from '../pictures/paint/palette.mjs';
import { findRegions } from '../pictures/paint/regions.mjs';
import { spritePng } from '../pictures/paint/sprite-png.mjs';
import { FLAG, INK, sharedDrawings, templateScene } from '../pictures/paint/template.mjs';
import { renderCrisp, renderPng } from '../pictures/render.mjs';

export const inputs = ['tables/paint.tsv', 'tables/countries.tsv'];

export function bake(output) {
  for (const [name, drawing] of Object.entries(sharedDrawings)) {
    output.write(`PaintTheFlag/${name}.png`, renderPng(drawing, FLAG.width));
  }
  const answers = new Map(readTable('countries.tsv').map(({ code, en }) => [code, en]));
  const counts = ['code\tflag\tregions\tby colour'];
  forEachRow('paint.tsv', ({ code }) => {
    if (!answers.has(code)) throw new Error('countries.tsv has no such country');
    const { scene, regions } = bakeTemplate(code, output);
    output.write(`PaintTheFlag/${answers.get(code)}.xml`, scene);
    counts.push([code, answers.get(code), regions.length, byColour(regions)].join('\t'));
  });
  // To be held against the flags themselves, and to show in a review what a change does to them.
  output.report('paint-regions.tsv', `${counts.join('\n')}\n`);
}

/** How many regions have each colour: "2 #0000FF, 1 #FF0000". */
function byColour(regions) {
  const counts = new Map();
  for (const { colour } of regions) counts.set(colour, (counts.get(colour) ?? 0) + 1);
  return [...counts].map(([colour, count]) => `${count} ${hexColour(colour)}`).join(', ');
}

/** Writes the sprites of a flag's template and returns its scene and its regions. */
function bakeTemplate(code, output) {
  const { width, height, pixels } = renderCrisp(flagDrawing(code), FLAG.width * CELLS_PER_PIXEL);
  const { grid, regions } = findRegions({ width, height, cells: flatColours(pixels) });
  const masks = regionMasks(grid, regions.length);
  const named = regions.map(({ colour }, index) => ({ name: `region${index}`, colour, mask: masks[index] }));

  const folder = `PaintTheFlag/${code.toLowerCase()}`;
  for (const { name, mask } of named) {
    output.write(`${folder}/${name}.png`, spritePng(mask, WHITE));
  }
  output.write(`${folder}/lines.png`, spritePng(borderLines(grid), INK));
  return { scene: templateScene(folder, named), regions };
}
