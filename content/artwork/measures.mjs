// The size and border columns of the art table, in pixels.

/** "128" is a square; "900x480" is width by height. */
export function parseSize(text) {
  if (!/^\d+(x\d+)?$/.test(text)) throw new Error(`size "${text}" is neither SIDE nor WIDTHxHEIGHT`);
  const [width, height = width] = text.split('x').map(Number);
  return { width, height };
}

/** A nine-slice border as [left, top, right, bottom]; a single number stands for all four. */
export function parseBorder(text, { width, height }) {
  if (!/^\d+((,\d+){3})?$/.test(text)) throw new Error(`border "${text}" is neither one number nor four`);
  const [left, top = left, right = left, bottom = left] = text.split(',').map(Number);
  if (left + right >= width || top + bottom >= height) throw new Error(`border "${text}" leaves no middle to stretch`);
  return [left, top, right, bottom];
}
