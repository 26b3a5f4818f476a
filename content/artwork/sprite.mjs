import { Resvg } from '@resvg/resvg-js';
import { PNG } from 'pngjs';

import { encodePng } from '../lib/png.mjs';
import { typefaces } from '../lib/typefaces.mjs';

const BLEED_PIXELS = 4;

function neighboursOf(pixel, { width, height }) {
  const [x, y] = [pixel % width, Math.floor(pixel / width)];
  const neighbours = [];
  if (x > 0) neighbours.push(pixel - 1);
  if (x < width - 1) neighbours.push(pixel + 1);
  if (y > 0) neighbours.push(pixel - width);
  if (y < height - 1) neighbours.push(pixel + width);
  return neighbours;
}

/**
 * Carries the colour of the edge into the transparent pixels around it. Smooth scaling mixes
 * those in, and left black they would put a dark fringe on every light shape.
 */
function bleedColour(image) {
  const coloured = new Uint8Array(image.width * image.height).map((_, pixel) => image.data[pixel * 4 + 3]);
  let front = [...coloured.keys()].filter((pixel) => coloured[pixel]);
  for (let distance = 0; distance < BLEED_PIXELS; distance++) {
    const reached = [];
    for (const pixel of front) {
      for (const neighbour of neighboursOf(pixel, image)) {
        if (coloured[neighbour]) continue;
        image.data.copyWithin(neighbour * 4, pixel * 4, pixel * 4 + 3);
        coloured[neighbour] = 1;
        reached.push(neighbour);
      }
    }
    front = reached;
  }
}

/** Draws an SVG document as a PNG that stays clean at the edges when the game scales it. */
export function renderSprite(svg) {
  const font = { loadSystemFonts: false, fontFiles: [typefaces.latin] };
  const image = PNG.sync.read(new Resvg(svg, { font }).render().asPng());
  bleedColour(image);
  return encodePng(image);
}
