import { Resvg } from '@resvg/resvg-js';

import { encodePng } from '../lib/png.mjs';

const CRISP_EDGES = 1;

// No picture has lettering, and searching the system's fonts takes longer than drawing one.
const optionsFor = (width) => ({ fitTo: { mode: 'width', value: width }, font: { loadSystemFonts: false } });

function undoPremultiplying(data) {
  for (let at = 0; at < data.length; at += 4) {
    const alpha = data[at + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = at; channel < at + 3; channel++) data[channel] = Math.round((data[channel] * 255) / alpha);
  }
  return data;
}

export function renderPng(svg, width) {
  const image = new Resvg(svg, optionsFor(width)).render();
  return encodePng({ width: image.width, height: image.height, data: undoPremultiplying(image.pixels) });
}

/** { width, height, pixels } in RGBA, without anti-aliasing: every pixel has one of the drawing's own colours. */
export function renderCrisp(svg, width) {
  return new Resvg(svg, { ...optionsFor(width), shapeRendering: CRISP_EDGES }).render();
}
