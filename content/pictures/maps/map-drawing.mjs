// A country as a green slab with a darker lip, like the buttons, over a faint globe.

import { outlinePath } from './outline.mjs';

export const MAP_SIZE = 720;

const MARGIN = 40;
const LIP = 9;

export function mapDrawing(polygons, reachKm) {
  const extent = [
    [MARGIN, MARGIN - LIP / 2],
    [MAP_SIZE - MARGIN, MAP_SIZE - MARGIN - LIP / 2],
  ];
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${MAP_SIZE} ${MAP_SIZE}">
    <defs><path id="land" d="${outlinePath(polygons, reachKm, extent)}" fill-rule="evenodd"/></defs>
    <circle cx="360" cy="360" r="340" fill="#E6F1FD"/>
    <g fill="none" stroke="#D0E3F9" stroke-width="3">
      <circle cx="360" cy="360" r="340"/>
      <ellipse cx="360" cy="360" rx="240" ry="340"/>
      <ellipse cx="360" cy="360" rx="90" ry="340"/>
      <path d="M20 360h680M66 190h588M66 530h588"/>
    </g>
    <g fill="#12662F" stroke="#12662F" stroke-width="2.5" stroke-linejoin="round">
      <use href="#land" y="${LIP}"/>
      <use href="#land" y="${LIP / 2}" stroke="none"/>
      <use href="#land" fill="#3DBE66"/>
    </g>
  </svg>`;
}
