// A postcard for each row of places.tsv: the drawing landmarks/<id>.svg under the sky that the row names.

import { forEachRow } from '../lib/table.mjs';
import { postcardDrawing } from '../pictures/postcards/postcard.mjs';
import { renderPng } from '../pictures/render.mjs';

export const inputs = ['tables/places.tsv', 'landmarks'];

export function bake(output) {
  forEachRow('places.tsv', ({ id, sky }) => {
    output.write(`Images/place_${id}.png`, renderPng(postcardDrawing(id, sky), 800));
  });
}
