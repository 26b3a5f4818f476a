import { readFileSync } from 'node:fs';

import { typefaces } from '../lib/typefaces.mjs';

export const inputs = [];

export function bake(output) {
  for (const [script, file] of Object.entries(typefaces)) {
    output.write(`fonts/${script}.ttf`, readFileSync(file));
  }
}
