// A hash of everything that decides a step's output. It sees contents and relative paths only,
// so a baked folder stays valid when it is copied to another checkout.

import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const contentFolder = fileURLToPath(new URL('..', import.meta.url));
const relativeImport = /^(?:import|export|\})[^'\n]*\bfrom '(\.[^']+)'/gm;

function addModule(file, files) {
  if (files.has(file) || !existsSync(file)) return;
  files.add(file);
  for (const [, target] of readFileSync(file, 'utf8').matchAll(relativeImport)) {
    addModule(path.resolve(path.dirname(file), target), files);
  }
}

function addTree(entry, files) {
  if (!existsSync(entry)) return;
  if (statSync(entry).isDirectory()) {
    for (const child of readdirSync(entry)) addTree(path.join(entry, child), files);
  } else {
    files.add(entry);
  }
}

export function fingerprint(stepModule, inputs) {
  const files = new Set();
  addModule(fileURLToPath(stepModule), files);
  for (const input of ['package-lock.json', ...inputs]) addTree(path.resolve(contentFolder, input), files);

  const hash = createHash('sha256');
  for (const file of [...files].sort()) {
    const contents = readFileSync(file);
    hash.update(`${path.relative(contentFolder, file)}\0${contents.length}\0`).update(contents);
  }
  return hash.digest('hex');
}
