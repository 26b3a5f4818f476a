// The flag of each question, and the small flags beside the names on the leaderboards.

import { forEachRow } from '../lib/table.mjs';
import { flagCodes, flagDrawing } from '../pictures/flag-drawing.mjs';
import { renderPng } from '../pictures/render.mjs';

export const inputs = ['tables/countries.tsv'];

export function bake(output) {
  forEachRow('countries.tsv', ({ code }) => {
    output.write(`Images/flag_${code.toLowerCase()}.png`, renderPng(flagDrawing(code), 800));
  });
  for (const code of flagCodes()) {
    output.write(`flags/${code}.png`, renderPng(flagDrawing(code), 96));
  }
}
