// Finds the patches of a flat-coloured picture: the areas of one colour that its drawing separates.

import { forEachNeighbour, isOnEdge, numberedAreas } from './grid.mjs';

/** A strip no thicker than twice this is a seam: no area of its own, and no tie between two areas. */
export const SEAM_RADIUS = 2;

/**
 * How far an area reaches out from its core, the cells that lie deeper inside it than a seam: past its rim, which
 * is at most a seam radius deep, and on along a neck. Areas whose reaches meet are one, as a band on both sides of
 * a star whose tip touches its edge; a longer seam, as a strip that a band leaves uncovered along the edge of the
 * flag, keeps them apart.
 */
const REACH = 4 * SEAM_RADIUS;

/**
 * A grid of patch numbers, and each patch's { colour, area, radius, whole }: radius that of the widest disc inside
 * it, whole the number of the connected area of its colour that it was cut from. Cells of a seam that no patch
 * reaches are -1.
 */
export function findPatches(picture) {
  const depths = depthsInside(picture);
  const areas = numberedAreas(withoutSeams(picture, depths));
  const wholes = numberedAreas(picture).numbers;
  return { grid: { ...picture, cells: areas.numbers }, patches: measured(areas, picture.cells, depths, wholes) };
}

/** Each numbered area's colour, size, widest disc and whole. */
function measured({ numbers, count }, colours, depths, wholes) {
  const areas = new Int32Array(count);
  const radii = new Float32Array(count);
  const firstCells = new Int32Array(count).fill(-1);
  for (let cell = 0; cell < numbers.length; cell++) {
    const number = numbers[cell];
    if (number < 0) continue;
    areas[number]++;
    if (depths[cell] > radii[number]) radii[number] = depths[cell];
    if (firstCells[number] < 0) firstCells[number] = cell;
  }
  return Array.from(firstCells, (cell, number) => ({
    colour: colours[cell],
    area: areas[number],
    radius: radii[number],
    whole: wholes[cell],
  }));
}

/**
 * For each patch, the other patches of its colour that come within `reach` cells of one of those that `counts`:
 * across the outline of a shape that they both touch, say. `colours` gives the colour of each patch number.
 */
export function samePatchesNear(grid, colours, reach, counts) {
  const near = colours.map(() => new Set());
  const isCounted = colours.map((_, number) => counts(number));
  const { width, height, cells } = grid;
  for (let cell = 0; cell < cells.length; cell++) {
    const own = cells[cell];
    if (own < 0 || !isCounted[own] || !isOnEdge(cell, grid)) continue;
    const [x, y] = [cell % width, Math.floor(cell / width)];
    for (let row = Math.max(0, y - reach); row <= Math.min(height - 1, y + reach); row++) {
      for (let column = Math.max(0, x - reach); column <= Math.min(width - 1, x + reach); column++) {
        const other = cells[row * width + column];
        const isNear = (column - x) ** 2 + (row - y) ** 2 <= reach ** 2;
        if (!isNear || other < 0 || other === own || colours[other] !== colours[own]) continue;
        near[own].add(other);
        near[other].add(own);
      }
    }
  }
  return near;
}

/** The picture with -1 for the cells of seams: those that are neither in a core nor within reach of one. */
function withoutSeams(picture, depths) {
  const cells = new Int32Array(picture.cells.length);
  for (let cell = 0; cell < cells.length; cell++) cells[cell] = depths[cell] > SEAM_RADIUS ? picture.cells[cell] : -1;
  // A seam's cell is open to the area beside it when that area has its colour.
  const isOpenTo = (cell, from) => cells[cell] < 0 && picture.cells[cell] === picture.cells[from];
  const isReached = (cell) => {
    let isBeside = false;
    forEachNeighbour(cell, picture, (other) => (isBeside ||= cells[other] >= 0 && isOpenTo(cell, other)));
    return isBeside;
  };
  let front = [];
  for (let cell = 0; cell < cells.length; cell++) {
    if (cells[cell] < 0 && isReached(cell)) front.push(cell);
  }
  for (let step = 0; step < REACH && front.length > 0; step++) {
    for (const cell of front) cells[cell] = picture.cells[cell];
    const next = new Set();
    for (const cell of front) forEachNeighbour(cell, picture, (other) => isOpenTo(other, cell) && next.add(other));
    front = [...next];
  }
  return { ...picture, cells };
}

/** For each cell, about how far it is to another colour or to the picture's edge (a two-pass chamfer). */
function depthsInside({ width, height, cells }) {
  const depths = new Float32Array(cells.length).fill(1);
  for (let y = 1; y < height - 1; y++) {
    for (let cell = y * width + 1; cell < (y + 1) * width - 1; cell++) {
      depths[cell] = depthFrom(cells, depths, cell, cell - 1, cell - width);
    }
  }
  for (let y = height - 2; y > 0; y--) {
    for (let cell = (y + 1) * width - 2; cell > y * width; cell--) {
      depths[cell] = Math.min(depths[cell], depthFrom(cells, depths, cell, cell + 1, cell + width));
    }
  }
  return depths;
}

/** A cell's depth as its finished neighbours see it: one `beside` it, and three around `across` in the next row. */
function depthFrom(cells, depths, cell, beside, across) {
  if (cells[beside] !== cells[cell] || cells[across] !== cells[cell]) return 1;
  const straight = Math.min(depths[beside], depths[across]) + 1;
  const diagonal = Math.min(depths[across - 1], depths[across + 1]) + Math.SQRT2;
  return Math.min(straight, diagonal);
}
