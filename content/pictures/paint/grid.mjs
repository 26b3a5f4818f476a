// Operations on a grid of numbers: { width, height, cells }, row by row from the top.

/** Calls `visit` with each cell beside `cell`, above, below, left and right, inside a grid `width` wide. */
export function forEachNeighbour(cell, { width, cells }, visit) {
  if (cell >= width) visit(cell - width);
  if (cell + width < cells.length) visit(cell + width);
  if (cell % width > 0) visit(cell - 1);
  if (cell % width < width - 1) visit(cell + 1);
}

/** Whether a cell of the grid has a neighbour of another number. Called for every cell, so written out. */
export function isOnEdge(cell, { width, cells }) {
  const own = cells[cell];
  return (
    (cell >= width && cells[cell - width] !== own) ||
    (cell + width < cells.length && cells[cell + width] !== own) ||
    (cell % width > 0 && cells[cell - 1] !== own) ||
    (cell % width < width - 1 && cells[cell + 1] !== own)
  );
}

/**
 * A number for each connected area of one value in the grid, from 0 up in the order in which the rows meet them,
 * and -1 for its cells of -1; and how many areas there are. It ties each run of a value along a row to the runs of
 * that value that it overlaps in the row above.
 */
export function numberedAreas({ width, height, cells }) {
  const runs = [];
  const rootOf = (index) => {
    while (runs[index].tie !== index) index = runs[index].tie = runs[runs[index].tie].tie;
    return index;
  };
  for (let row = 0, above = []; row < height; row++) {
    const here = runsOfRow(cells, row * width, width, runs);
    let first = 0;
    for (const index of here) {
      const run = runs[index];
      while (first < above.length && runs[above[first]].end <= run.start - width) first++;
      for (let other = first; other < above.length && runs[above[other]].start < run.end - width; other++) {
        if (runs[above[other]].value !== run.value) continue;
        const [one, two] = [rootOf(index), rootOf(above[other])];
        runs[Math.max(one, two)].tie = Math.min(one, two);
      }
    }
    above = here;
  }
  const numbers = new Int32Array(cells.length).fill(-1);
  const numberOfRoot = new Map();
  for (let index = 0; index < runs.length; index++) {
    const root = rootOf(index);
    if (!numberOfRoot.has(root)) numberOfRoot.set(root, numberOfRoot.size);
    numbers.fill(numberOfRoot.get(root), runs[index].start, runs[index].end);
  }
  return { numbers, count: numberOfRoot.size };
}

/** Adds the runs of one value other than -1 along the row that begins at `rowStart`; returns their indexes. */
function runsOfRow(cells, rowStart, width, runs) {
  const indexes = [];
  for (let start = rowStart, end = start; start < rowStart + width; start = end) {
    while (end < rowStart + width && cells[end] === cells[start]) end++;
    if (cells[start] < 0) continue;
    indexes.push(runs.length);
    runs.push({ start, end, value: cells[start], tie: runs.length });
  }
  return indexes;
}
