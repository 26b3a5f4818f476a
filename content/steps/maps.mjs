// The outline of each country in maps.tsv. Its columns:
//   areas   the atlas's names for the country's land, joined by "+";
//   reach   the widest sea, in kilometres, across which an island is still drawn (empty: the usual).

import { forEachRow } from '../lib/table.mjs';
import { landOf } from '../pictures/maps/atlas.mjs';
import { MAP_SIZE, mapDrawing } from '../pictures/maps/map-drawing.mjs';
import { renderPng } from '../pictures/render.mjs';

const USUAL_REACH_KM = 250;

export const inputs = ['tables/maps.tsv'];

export function bake(output) {
  forEachRow('maps.tsv', ({ code, areas, reach }) => {
    const drawing = mapDrawing(landOf(code, areas.split('+')), Number(reach || USUAL_REACH_KM));
    output.write(`Images/map_${code.toLowerCase()}.png`, renderPng(drawing, MAP_SIZE));
  });
}
