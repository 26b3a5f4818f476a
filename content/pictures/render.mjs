import { Resvg } from '@resvg/resvg-js';

const CRISP_EDGES = 1;

// No picture has lettering, and searching the system's fonts takes longer than drawing one.
const optionsFor = (width) => ({ fitTo: { mode: 'width', value: width }, font: { loadSystemFonts: false } });

export function renderPng(svg, width) {
  return new Resvg(svg, optionsFor(width)).render().asPng();
}

/** { width, height, pixels } in RGBA, without anti-aliasing: every pixel has one of the drawing's own colours. */
export function renderCrisp(svg, width) {
  return new Resvg(svg, { ...optionsFor(width), shapeRendering: CRISP_EDGES }).render();
}
