// Turns a grid of region numbers into the sprites of a paint template, at half the grid's size.
// A sprite is { left, top, width, height, alpha }, in pixels from the flag's top left corner.

/** Cells of the grid to a pixel, each way. The four cells of a pixel give it a smooth edge. */
export const CELLS_PER_PIXEL = 2;

/** How far, in pixels, a region reaches under its neighbours. The ink lines are wide enough to hide it. */
const BLEED = 2;
export const LINE_WIDTH = 4;

/** One sprite for each region, to be drawn in order: each reaches under the later ones, so no seam shows. */
export function regionMasks(grid, regionCount) {
  const masks = boundsOfRegions(grid, regionCount).map((bounds) => blankSprite(bounds));
  masks.forEach((mask, region) => {
    for (let y = 0; y < mask.height; y++) {
      for (let x = 0; x < mask.width; x++) {
        mask.alpha[y * mask.width + x] = maskAlpha(grid, region, mask.left + x, mask.top + y);
      }
    }
  });
  return masks;
}

/** The lines between regions, over the whole flag. */
export function borderLines({ width, height, cells }) {
  const lines = blankSprite({ left: 0, top: 0, right: width / CELLS_PER_PIXEL, bottom: height / CELLS_PER_PIXEL });
  for (let y = 1; y < height; y++) {
    for (let x = 1, cell = y * width + 1; x < width; x++, cell++) {
      if (cells[cell] !== cells[cell - 1] || cells[cell] !== cells[cell - width]) {
        dab(lines, x / CELLS_PER_PIXEL, y / CELLS_PER_PIXEL);
      }
    }
  }
  return lines;
}

function blankSprite({ left, top, right, bottom }) {
  const [width, height] = [right - left, bottom - top];
  return { left, top, width, height, alpha: new Uint8ClampedArray(width * height) };
}

function boundsOfRegions({ width, height, cells }, regionCount) {
  const boxes = Array.from({ length: regionCount }, () => ({ left: width, top: height, right: 0, bottom: 0 }));
  for (let y = 0, cell = 0; y < height; y++) {
    for (let x = 0; x < width; x++, cell++) {
      const box = boxes[cells[cell]];
      box.left = Math.min(box.left, x);
      box.top = Math.min(box.top, y);
      box.right = Math.max(box.right, x + 1);
      box.bottom = y + 1;
    }
  }
  const from = (edge) => Math.max(0, Math.floor(edge / CELLS_PER_PIXEL) - BLEED);
  const to = (edge, limit) => Math.min(limit / CELLS_PER_PIXEL, Math.ceil(edge / CELLS_PER_PIXEL) + BLEED);
  return boxes.map((box) => ({
    left: from(box.left),
    top: from(box.top),
    right: to(box.right, width),
    bottom: to(box.bottom, height),
  }));
}

// Cells of later regions will be covered, so they count neither for the pixel nor against it.
function maskAlpha(grid, region, x, y) {
  let own = 0;
  let earlier = 0;
  for (let row = y * CELLS_PER_PIXEL; row < (y + 1) * CELLS_PER_PIXEL; row++) {
    for (let column = x * CELLS_PER_PIXEL; column < (x + 1) * CELLS_PER_PIXEL; column++) {
      const found = grid.cells[row * grid.width + column];
      if (found === region) own++;
      else if (found < region) earlier++;
    }
  }
  if (own + earlier > 0) {
    return (255 * own) / (own + earlier);
  }
  return isBeside(grid, region, x, y) ? 255 : 0;
}

function isBeside({ width, height, cells }, region, x, y) {
  const [column, row] = [x * CELLS_PER_PIXEL, y * CELLS_PER_PIXEL];
  const cell = row * width + column;
  const reach = BLEED * CELLS_PER_PIXEL;
  return (
    (column >= reach && cells[cell - reach] === region) ||
    (column + reach < width && cells[cell + reach] === region) ||
    (row >= reach && cells[cell - reach * width] === region) ||
    (row + reach < height && cells[cell + reach * width] === region)
  );
}

/** One touch of a round, soft-edged pen. */
function dab({ width, height, alpha }, centreX, centreY) {
  const reach = LINE_WIDTH / 2 + 0.5;
  for (let y = Math.max(0, Math.floor(centreY - reach)); y < Math.min(height, centreY + reach); y++) {
    for (let x = Math.max(0, Math.floor(centreX - reach)); x < Math.min(width, centreX + reach); x++) {
      const distance = Math.sqrt((x + 0.5 - centreX) ** 2 + (y + 0.5 - centreY) ** 2);
      alpha[y * width + x] = Math.max(alpha[y * width + x], 255 * (reach - distance));
    }
  }
}
