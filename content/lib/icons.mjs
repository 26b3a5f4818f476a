// Drawings from the installed Iconify collections.

import { readPackageJson } from './packages.mjs';

const collections = new Map();

function collectionNamed(name) {
  if (!collections.has(name)) collections.set(name, readPackageJson(`@iconify-json/${name}/icons.json`));
  return collections.get(name);
}

/** An icon's SVG elements and the view box that they are drawn in. */
export function findIcon(collectionName, name) {
  const collection = collectionNamed(collectionName);
  const icon = collection.icons[name];
  if (!icon) throw new Error(`${collectionName} has no icon "${name}"`);
  const { body, left = 0, top = 0, width, height } = { ...collection, ...icon };
  return { body, viewBox: `${left} ${top} ${width} ${height}` };
}
