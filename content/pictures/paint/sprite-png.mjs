import { encodePng } from '../../lib/png.mjs';

/** A PNG of one colour all over, shaped by the sprite's alpha. */
export function spritePng({ width, height, alpha }, colour) {
  const data = Buffer.alloc(alpha.length * 4, Buffer.of(colour >> 16, (colour >> 8) & 0xff, colour & 0xff, 0));
  for (let pixel = 0; pixel < alpha.length; pixel++) {
    data[pixel * 4 + 3] = alpha[pixel];
  }
  return encodePng({ width, height, data });
}
