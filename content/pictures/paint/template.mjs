// The scene file of a paint question, and the sprites that every template shares.

import { LINE_WIDTH } from './masks.mjs';
import { hexColour } from './palette.mjs';

/** The size of the flag in pixels of its sprites. */
export const FLAG = { width: 800, height: 600 };
export const INK = 0x17233f;

const UNITS_PER_PIXEL = 456 / FLAG.width;

const units = (...lengths) => lengths.map((pixels) => Number((pixels * UNITS_PER_PIXEL).toFixed(3))).join(' ');

/** `regions` are { name, colour, mask }; their sprites and the lines are in `folder`. */
export function templateScene(folder, regions) {
  // The game finds the gloss and the lines by their places: second to last, and last.
  const children = [
    stretchedImage('PaintTheFlag', 'unpainted'),
    ...regions.map((region) => paintElement(folder, region)),
    stretchedImage('PaintTheFlag', 'outline'),
    stretchedImage('PaintTheFlag', 'gloss'),
    stretchedImage(folder, 'lines'),
  ];
  return [
    `<PaintFlags name="paintFlag" size="${units(FLAG.width, FLAG.height)}">`,
    ...children.map((child) => `  ${child}`),
    '</PaintFlags>\n',
  ].join('\n');
}

function stretchedImage(folder, name) {
  return `<Image name="${name}" stretch="0" sprite="${folder}/${name}"/>`;
}

function paintElement(folder, { name, colour, mask }) {
  const at = units(mask.left + (mask.width - FLAG.width) / 2, (FLAG.height - mask.height) / 2 - mask.top);
  const size = units(mask.width, mask.height);
  return `<Paint name="${name}" at="${at}" size="${size}" sprite="${folder}/${name}" target="${hexColour(colour)}"/>`;
}

function overWholeFlag(paint, definitions = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${FLAG.width} ${FLAG.height}">
    <defs>${definitions}</defs><rect width="100%" height="100%" ${paint}/></svg>`;
}

export const sharedDrawings = {
  unpainted: overWholeFlag(
    'fill="url(#checker)"',
    `<pattern id="checker" width="50" height="50" patternUnits="userSpaceOnUse">
      <path d="M0 0h50v50H0z" fill="#E9ECF5"/><path d="M0 0h25v50h25V25H0z" fill="#CFD5E6"/></pattern>`,
  ),
  // The outer half of the stroke falls off the sprite.
  outline: overWholeFlag(`fill="none" stroke="${hexColour(INK)}" stroke-width="${2 * LINE_WIDTH}"`),
  gloss: overWholeFlag(
    'fill="url(#sheen)"',
    `<linearGradient id="sheen" x2=".5" y2="1">
      <stop stop-color="#fff" stop-opacity=".1"/><stop offset=".6" stop-color="#fff" stop-opacity="0"/></linearGradient>`,
  ),
};
