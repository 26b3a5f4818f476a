// The paint-the-flag templates, cut from the flags themselves.

import { forEachRow, readTable } from '../lib/table.mjs';
import { flagDrawing } from '../pictures/flag-drawing.mjs';
import { borderLines, CELLS_PER_PIXEL, regionMasks } from '../pictures/paint/masks.mjs';
import { flatColours, WHITE } from '../pictures/paint/palette.mjs';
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
  forEachRow('paint.tsv', ({ code }) => {
    if (!answers.has(code)) throw new Error('countries.tsv has no such country');
    output.write(`PaintTheFlag/${answers.get(code)}.xml`, bakeTemplate(code, output));
  });
}

/** Writes the sprites of a flag's template and returns its scene. */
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
  return templateScene(folder, named);
}
