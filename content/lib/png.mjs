import { constants } from 'node:zlib';

import { PNG } from 'pngjs';

const NO_FILTER = 0;

/**
 * Encodes { width, height, data } in RGBA for quick reading. A filter turns flat colour into long runs of one byte,
 * which are the slowest thing for zlib to inflate, and must then be undone as well.
 */
export function encodePng(image) {
  return PNG.sync.write(image, { filterType: NO_FILTER, deflateStrategy: constants.Z_DEFAULT_STRATEGY, deflateLevel: 6 });
}
