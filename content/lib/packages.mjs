// Files that come with the installed packages.

import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

/** The path of a file such as 'flag-icons/flags/4x3/br.svg'. */
export function packagePath(file) {
  return fileURLToPath(new URL(`../node_modules/${file}`, import.meta.url));
}

export function readPackageJson(file) {
  return JSON.parse(readFileSync(packagePath(file), 'utf8'));
}
