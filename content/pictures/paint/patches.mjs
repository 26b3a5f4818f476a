// Finds the patches of a flat-coloured picture: its connected areas of one colour.
// A grid is { width, height, cells }, row by row from the top.

/** A grid of patch numbers, and each patch's { colour, area, radius }: that of the widest disc inside it. */
export function findPatches(picture) {
  const grid = { ...picture, cells: new Int32Array(picture.cells.length).fill(-1) };
  const patches = [];
  for (let seed = 0; seed >= 0; seed = grid.cells.indexOf(-1, seed)) {
    const area = flood(picture, grid.cells, seed, patches.length);
    patches.push({ colour: picture.cells[seed], area, radius: 0 });
  }
  const depths = depthsInside(grid);
  for (let cell = 0; cell < depths.length; cell++) {
    const patch = patches[grid.cells[cell]];
    if (depths[cell] > patch.radius) patch.radius = depths[cell];
  }
  return { grid, patches };
}

/** Writes `number` over the patch that holds `seed`, a stretch of a row at a time; returns its area. */
function flood({ width, cells }, numbers, seed, number) {
  const colour = cells[seed];
  const isOpen = (cell) => cell >= 0 && cell < cells.length && cells[cell] === colour && numbers[cell] < 0;
  const pending = [seed];
  let area = 0;
  while (pending.length > 0) {
    let start = pending.pop();
    if (!isOpen(start)) continue;
    let end = start + 1;
    while (start % width > 0 && isOpen(start - 1)) start--;
    while (end % width > 0 && isOpen(end)) end++;
    numbers.fill(number, start, end);
    area += end - start;
    for (const step of [-width, width]) {
      for (let cell = start + step; cell < end + step; cell++) {
        if (isOpen(cell) && (cell === start + step || !isOpen(cell - 1))) pending.push(cell);
      }
    }
  }
  return area;
}

/** For each cell, about how far it is to another patch or to the picture's edge (a two-pass chamfer). */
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
