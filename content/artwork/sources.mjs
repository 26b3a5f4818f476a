// Turns the source column of the art table into a drawing: { viewBox, body }.
//
//   noto:coin              colour art
//   mingcute:left-fill     a control icon, in white so that the game can tint it
//   own:logo               assets/artwork/logo.svg
//   slab:#FACE/#LIP        also key: (smaller corners), disc: (round) and wedge: (a piece of the wheel)
//   round:24               a white rectangle with that corner radius
//
// An own file may place any source inside itself: <image href="noto:coin" x y width height/>.

import { readFileSync } from 'node:fs';

import { findIcon } from '../lib/icons.mjs';
import { disc, key, round, slab, wedge } from './shapes.mjs';

const placedSource = /<image href="([^"]+)"([^>]*)\/>/g;

function own(name, size) {
  const file = readFileSync(new URL(`../../assets/artwork/${name}.svg`, import.meta.url), 'utf8');
  const [, viewBox, body] = file.match(/<svg[^>]* viewBox="([^"]+)"[^>]*>(.*)<\/svg>/s) ?? [];
  if (!viewBox) throw new Error(`${name}.svg has no view box`);

  // Prefixed, the ids of files placed in one another cannot collide.
  const scoped = body.replace(/( id="|href="#|url\(#)/g, `$1${name}-`);
  const place = (_, source, attributes) => svgElement(drawingOf(source, size), attributes);
  return { viewBox, body: scoped.replace(placedSource, place) };
}

const kinds = {
  noto: (name) => findIcon('noto', name),
  mingcute: (name) => findIcon('mingcute', name),
  own,
  slab,
  key,
  disc,
  wedge,
  round,
};

function drawingOf(source, size) {
  const [kind, argument] = source.split(':');
  if (!Object.hasOwn(kinds, kind)) throw new Error(`unknown kind of source "${kind}"`);
  return kinds[kind](argument, size);
}

function svgElement({ viewBox, body }, attributes) {
  return `<svg viewBox="${viewBox}"${attributes}>${body}</svg>`;
}

/** A whole SVG document that shows `source` at `size`. */
export function svgOf(source, size) {
  const attributes = ` xmlns="http://www.w3.org/2000/svg" width="${size.width}" height="${size.height}" color="#FFF"`;
  return svgElement(drawingOf(source, size), attributes);
}
