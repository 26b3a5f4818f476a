// The flags of the flag package, as opaque 4:3 SVG drawings.

import { readdirSync, readFileSync } from 'node:fs';

import { packagePath } from '../lib/packages.mjs';

const folder = 'flag-icons/flags/4x3';

/** Every two-letter code that has a flag, in upper case. */
export function flagCodes() {
  return readdirSync(packagePath(folder))
    .filter((file) => /^[a-z]{2}\.svg$/.test(file))
    .map((file) => file.slice(0, 2).toUpperCase());
}

export function flagDrawing(code) {
  const svg = readFileSync(packagePath(`${folder}/${code.toLowerCase()}.svg`), 'utf8');
  return onWhite(withVisibleMarkers(svg));
}

// The renderer skips a path that has neither fill nor stroke, and with it the stars set on its corners.
function withVisibleMarkers(svg) {
  return svg.replaceAll('marker-mid=', 'stroke="#000" stroke-opacity="0" marker-mid=');
}

// Nepal's flag does not fill the rectangle.
function onWhite(svg) {
  return svg.replace(/<svg[^>]*>/, '$&<rect x="-50%" y="-50%" width="200%" height="200%" fill="#fff"/>');
}
