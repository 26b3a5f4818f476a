// What each step last read and wrote, kept beside the baked files as { hash, inputs, outputs }.

import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';

export class Stamps {
  #folder;

  constructor(outFolder) {
    this.outFolder = outFolder;
    this.#folder = path.join(outFolder, '.stamps');
    mkdirSync(this.#folder, { recursive: true });
  }

  /** A missing or damaged stamp reads as undefined, and so costs only a fresh bake. */
  read(step) {
    try {
      return JSON.parse(readFileSync(this.#fileOf(step), 'utf8'));
    } catch {
      return undefined;
    }
  }

  hasOutputs(step) {
    return this.#outputsOf(step).every((output) => existsSync(path.join(this.outFolder, output)));
  }

  /** Keeps a step that is interrupted from passing as current once its inputs are put back. */
  invalidate(step) {
    this.#write(step, { hash: '', inputs: [], outputs: this.#outputsOf(step) });
  }

  /** Records a finished step and removes the files that it no longer makes. */
  replace(step, stamp) {
    const kept = new Set(stamp.outputs);
    this.#removeOutputs(this.#outputsOf(step).filter((output) => !kept.has(output)));
    this.#write(step, stamp);
  }

  /** Clears up after steps that no longer exist. */
  removeAllBut(steps) {
    const stamped = readdirSync(this.#folder).map((file) => path.basename(file, '.json'));
    for (const step of stamped.filter((name) => !steps.includes(name))) {
      this.#removeOutputs(this.#outputsOf(step));
      rmSync(this.#fileOf(step), { force: true });
    }
  }

  #fileOf(step) {
    return path.join(this.#folder, `${step}.json`);
  }

  #outputsOf(step) {
    return this.read(step)?.outputs ?? [];
  }

  #write(step, stamp) {
    writeFileSync(this.#fileOf(step), JSON.stringify(stamp));
  }

  #removeOutputs(outputs) {
    for (const output of outputs) rmSync(path.join(this.outFolder, output), { force: true });
  }
}
