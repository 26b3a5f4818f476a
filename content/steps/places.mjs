// A postcard for each row of places.tsv: the drawing landmarks/<id>.svg under the sky that the row names.

import { postcardDrawing } from '../pictures/postcards/postcard.mjs';
import { renderPng } from '../pictures/render.mjs';
import { forEachRow } from '../pictures/rows.mjs';

export const inputs = ['tables/places.tsv', 'landmarks'];

export function bake(output) {
  forEachRow('places.tsv', ({ id, sky }) => {
    output.write(`Images/place_${id}.png`, renderPng(postcardDrawing(id, sky), 800));
  });
}
