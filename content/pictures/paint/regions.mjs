// Decides what the player paints with one tap. Lengths are in cells of the 1600x1200 drawing.

import { forEachNeighbour } from './grid.mjs';
import { colourDistance, hexColour } from './palette.mjs';
import { findPatches, SEAM_RADIUS, samePatchesNear } from './patches.mjs';

/**
 * Patches smaller than this (stars, mostly) are painted together with the others of their colour. Their size, not
 * their thickness, makes them specks: a thin stripe is as plain a shape as a thick one.
 */
const SPECK_AREA = 18000;

/** A speck this near a larger patch of its colour is cut off from it by no more than an outline. */
const OUTLINE_WIDTH = 2 * SEAM_RADIUS;

const TAPPABLE_RADIUS = 20;
const PLAINLY_DIFFERENT = 90;
const MOST_COLOURS = 7;
const MOST_REGIONS = 16;

const isSpeck = (patch) => patch.area < SPECK_AREA;

/**
 * A grid of region numbers for a grid of colours, and each region's { colour, radius }.
 * Throws if the picture would be no fun to paint.
 */
export function findRegions(picture) {
  const { grid, patches } = findPatches(picture);
  const near = samePatchesNear(grid, coloursOf(patches), OUTLINE_WIDTH, (patch) => isSpeck(patches[patch]));
  const regions = regionsOf(patches, hostsOf(patches, near));
  // The palette follows this order, which therefore must not follow the order of the stripes.
  regions.sort((first, second) => first.colour - second.colour);
  checkPlayable(regions);

  const regionOfPatch = patches.map((patch) => regions.findIndex((region) => region.patches.includes(patch)));
  const cells = grid.cells.map((patch) => (patch < 0 ? -1 : regionOfPatch[patch]));
  closeSeams(cells, grid);
  const regionGrid = { ...grid, cells };
  checkSeparations(regionGrid, regions);
  return { grid: regionGrid, regions };
}

const coloursOf = (areas) => areas.map((area) => area.colour);

/** A region for each larger patch with the specks that it hosts, and one for the other specks of each colour. */
function regionsOf(patches, hosts) {
  const groups = new Map();
  patches.forEach((patch, index) => {
    const key = hosts[index] ?? patch.colour;
    groups.set(key, [...(groups.get(key) ?? []), patch]);
  });
  return [...groups.values()].map((group) => ({
    colour: group[0].colour,
    radius: Math.max(...group.map((patch) => patch.radius)),
    patches: group,
  }));
}

/**
 * For each patch, the larger patch that it goes with: itself, or for a speck one that it is near or that a seam
 * cut it from, directly or by way of other specks. None for a speck that has no such patch.
 */
function hostsOf(patches, near) {
  const hosts = patches.map((patch) => (isSpeck(patch) ? undefined : patch));
  const cutFrom = (index) => patches.flatMap((other, at) => (other.whole === patches[index].whole ? [at] : []));
  const pending = patches.flatMap((patch, index) => (isSpeck(patch) ? [] : [index]));
  while (pending.length > 0) {
    const index = pending.pop();
    for (const other of [...near[index], ...cutFrom(index)]) {
      if (hosts[other]) continue;
      hosts[other] = hosts[index];
      pending.push(other);
    }
  }
  return hosts;
}

/** Hands every cell that has no region to a neighbour that has one. */
function closeSeams(cells, grid) {
  let open = [];
  for (let cell = cells.indexOf(-1); cell >= 0; cell = cells.indexOf(-1, cell + 1)) {
    open.push(cell);
  }
  while (open.length > 0) {
    const heirs = open.map((cell) => heirOf(cell, grid, cells));
    open.forEach((cell, index) => (cells[cell] = heirs[index]));
    open = open.filter((cell) => cells[cell] < 0);
  }
}

/** The region of the first neighbour that has one. */
function heirOf(cell, grid, cells) {
  let heir = -1;
  forEachNeighbour(cell, grid, (other) => {
    if (heir < 0) heir = cells[other];
  });
  return heir;
}

function checkPlayable(regions) {
  const colours = [...new Set(coloursOf(regions))];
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

/**
 * Holds the finished regions against the drawing once more: no region may join larger areas that the drawing
 * separates, nor a band that runs across the flag with anything else, and no speck may stay apart from the larger
 * area of its colour that only an outline cuts it off from.
 */
export function checkSeparations(regionGrid, regions) {
  const { grid, patches: pieces } = findPatches(regionGrid);
  const regionOf = (piece) => regions[piece.colour];
  const colours = pieces.map((piece) => regionOf(piece).colour);
  const near = samePatchesNear(grid, colours, OUTLINE_WIDTH, (piece) => isSpeck(pieces[piece]));
  const across = piecesAcross(grid);
  for (const region of regions) {
    const own = pieces.flatMap((piece, index) => (regionOf(piece) === region ? [index] : []));
    const areas = own.filter((index) => !isSpeck(pieces[index])).length;
    if (areas > 1) {
      throw new Error(`a ${hexColour(region.colour)} region joins ${areas} areas that the drawing separates`);
    }
    // Slivers that an outline cuts off a band are the band's own.
    const isBandWithOthers = (band) =>
      across.has(band) && own.some((other) => other !== band && !near[band].has(other));
    if (own.some(isBandWithOthers)) {
      throw new Error(`a ${hexColour(region.colour)} band runs across the flag, yet is painted with other areas`);
    }
  }
  pieces.forEach((piece, index) => {
    const hosts = [...near[index]].filter((other) => !isSpeck(pieces[other])).map((other) => regionOf(pieces[other]));
    if (isSpeck(piece) && hosts.length > 0 && !hosts.includes(regionOf(piece))) {
      throw new Error(`a ${hexColour(regionOf(piece).colour)} sliver is cut off from its neighbour by only an outline`);
    }
  });
}

/** The pieces that come within an outline's width of two opposite edges of the grid: bands across the flag. */
function piecesAcross({ width, height, cells }) {
  const near = (isNearEdge) => {
    const pieces = new Set();
    for (let cell = 0; cell < cells.length; cell++) {
      if (cells[cell] >= 0 && isNearEdge(cell % width, Math.floor(cell / width))) pieces.add(cells[cell]);
    }
    return pieces;
  };
  const both = (one, other) => [...one].filter((piece) => other.has(piece));
  const [top, bottom] = [near((x, y) => y < OUTLINE_WIDTH), near((x, y) => y >= height - OUTLINE_WIDTH)];
  const [left, right] = [near((x) => x < OUTLINE_WIDTH), near((x) => x >= width - OUTLINE_WIDTH)];
  return new Set([...both(top, bottom), ...both(left, right)]);
}
