import { PNG } from 'pngjs';

// Most rows of a mask repeat the row above; trying the other filters as well only costs time.
const FILTER_UP = 2;

/** A PNG of one colour all over, shaped by the sprite's alpha. */
export function spritePng({ width, height, alpha }, colour) {
  const data = Buffer.alloc(alpha.length * 4, Buffer.of(colour >> 16, (colour >> 8) & 0xff, colour & 0xff, 0));
  for (let pixel = 0; pixel < alpha.length; pixel++) {
    data[pixel * 4 + 3] = alpha[pixel];
  }
  return PNG.sync.write({ width, height, data }, { filterType: FILTER_UP });
}
