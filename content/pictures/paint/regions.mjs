// Decides what the player paints with one tap. Lengths are in cells of the 1600x1200 drawing.

import { colourDistance, hexColour } from './palette.mjs';
import { findPatches } from './patches.mjs';

/** A patch no thicker than this is a gap between two shapes that were meant to touch. */
const SEAM_RADIUS = 2;

/** Patches below either figure (stars, mostly) are painted together with the others of their colour. */
const SPECK_RADIUS = 30;
const SPECK_AREA = 18000;

const TAPPABLE_RADIUS = 20;
const PLAINLY_DIFFERENT = 90;
const MOST_COLOURS = 7;
const MOST_REGIONS = 16;

/**
 * A grid of region numbers for a grid of colours, and each region's { colour, radius }.
 * Throws if the picture would be no fun to paint.
 */
export function findRegions(picture) {
  const { grid, patches } = findPatches(picture);
  const regions = poolSpecks(patches.filter((patch) => patch.radius > SEAM_RADIUS));
  // The palette follows this order, which therefore must not follow the order of the stripes.
  regions.sort((first, second) => first.colour - second.colour);
  checkPlayable(regions);

  const regionOfPatch = patches.map((patch) => regions.findIndex((region) => region.patches.includes(patch)));
  const cells = grid.cells.map((patch) => regionOfPatch[patch]);
  closeSeams(cells, grid.width);
  return { grid: { ...grid, cells }, regions };
}

function poolSpecks(patches) {
  const groups = new Map();
  for (const patch of patches) {
    const key = patch.radius < SPECK_RADIUS || patch.area < SPECK_AREA ? patch.colour : patch;
    groups.set(key, [...(groups.get(key) ?? []), patch]);
  }
  return [...groups.values()].map((group) => ({
    colour: group[0].colour,
    radius: Math.max(...group.map((patch) => patch.radius)),
    patches: group,
  }));
}

/** Hands every cell that has no region to a neighbour that has one. */
function closeSeams(cells, width) {
  let open = [];
  for (let cell = cells.indexOf(-1); cell >= 0; cell = cells.indexOf(-1, cell + 1)) {
    open.push(cell);
  }
  const neighbours = (cell) => [cell - width, cell + width, ...[cell - 1, cell + 1].filter(inRowOf(cell, width))];
  while (open.length > 0) {
    const heirs = open.map((cell) => neighbours(cell).map((other) => cells[other]).find((region) => region >= 0));
    open.forEach((cell, index) => (cells[cell] = heirs[index] ?? -1));
    open = open.filter((cell) => cells[cell] < 0);
  }
}

const inRowOf = (cell, width) => (other) => Math.floor(other / width) === Math.floor(cell / width);

function checkPlayable(regions) {
  const colours = [...new Set(regions.map((region) => region.colour))];
  if (colours.length < 2 || colours.length > MOST_COLOURS) {
    throw new Error(`it has ${colours.length} colours`);
  }
  if (regions.length > MOST_REGIONS) {
    throw new Error(`it has ${regions.length} regions`);
  }
  const thin = regions.find((region) => region.radius < TAPPABLE_RADIUS);
  if (thin) {
    throw new Error(`a ${hexColour(thin.colour)} region is too thin to tap`);
  }
  for (const colour of colours) {
    const twin = colours.find((other) => other !== colour && colourDistance(colour, other) < PLAINLY_DIFFERENT);
    if (twin !== undefined) {
      throw new Error(`${hexColour(colour)} and ${hexColour(twin)} look alike`);
    }
  }
}
