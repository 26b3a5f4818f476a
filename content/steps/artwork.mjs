// The interface artwork: a picture for each row of art.tsv, and the borders of those that stretch.

import { parseBorder, parseSize } from '../artwork/measures.mjs';
import { svgOf } from '../artwork/sources.mjs';
import { renderSprite } from '../artwork/sprite.mjs';
import { forEachRow } from '../lib/table.mjs';

export const inputs = ['tables/art.tsv', '../assets/artwork'];

export function bake(output) {
  const borders = {};
  forEachRow('art.tsv', (row) => {
    const size = parseSize(row.size);
    output.write(`art/${row.name}.png`, renderSprite(svgOf(row.source, size)));
    if (row.border) borders[row.name] = parseBorder(row.border, size);
  });
  output.write('art/borders.json', JSON.stringify(borders));
}
