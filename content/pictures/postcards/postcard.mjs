// A landmark is an 800x600 drawing with an empty sky. Its origin is the middle of the horizon, 100 above
// the bottom edge, so that half a building can be mirrored. It may use whatever props.svg defines.

import { readFileSync } from 'node:fs';

import { skyDrawing } from './sky.mjs';

export function postcardDrawing(landmark, sky) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 600">
    <defs>${contentsOf('props')}</defs>
    ${skyDrawing(sky)}
    <g transform="translate(400 500)">${contentsOf(landmark)}</g>
  </svg>`;
}

function contentsOf(name) {
  const svg = readFileSync(new URL(`../../landmarks/${name}.svg`, import.meta.url), 'utf8');
  return svg.replace(/<\/?svg[^>]*>/g, '');
}
