import { readFileSync } from 'node:fs';

import { typefaces } from '../lib/typefaces.mjs';

// Those from the packages of content/ change with the lock file; the others are listed.
export const inputs = [typefaces.hebrew];

export function bake(output) {
  for (const [script, file] of Object.entries(typefaces)) {
    output.write(`fonts/${script}.ttf`, readFileSync(file));
  }
}
