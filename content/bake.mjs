// Bakes everything the game loads at run time: node bake.mjs OUT [STEP...]
//
// A step is a module in steps/ that exports
//   inputs        the files and folders it reads, relative to content/ (the modules that it
//                 imports and the lock file count without being listed);
//   bake(output)  which hands each finished file to output.write(path, data), and each report for a
//                 reader to output.report(name, text), which lands in reports/ to be committed.
// Steps run side by side, each only when the contents of its inputs have changed.

import { readdirSync } from 'node:fs';
import path from 'node:path';

import { fingerprint } from './driver/fingerprint.mjs';
import { Stamps } from './driver/stamps.mjs';
import { runOnWorker } from './driver/worker.mjs';

const stepsFolder = new URL('steps/', import.meta.url);
const moduleOf = (step) => new URL(`${step}.mjs`, stepsFolder);

function allSteps() {
  return readdirSync(stepsFolder)
    .filter((file) => file.endsWith('.mjs'))
    .map((file) => path.basename(file, '.mjs'));
}

function isCurrent(step, stamps) {
  const stamp = stamps.read(step);
  return stamp?.hash === fingerprint(moduleOf(step), stamp?.inputs ?? []) && stamps.hasOutputs(step);
}

async function bakeStep(step, stamps) {
  const started = performance.now();
  stamps.invalidate(step);
  try {
    const stamp = await runOnWorker(moduleOf(step), stamps.outFolder);
    stamps.replace(step, stamp);
    const seconds = ((performance.now() - started) / 1000).toFixed(1);
    console.log(`baked ${step}: ${stamp.outputs.length} files in ${seconds} s`);
  } catch (error) {
    console.error(`could not bake ${step}: ${error.stack ?? error}`);
    process.exitCode = 1;
  }
}

const [outFolder, ...chosenSteps] = process.argv.slice(2);
if (!outFolder) {
  console.error('usage: node bake.mjs OUT [STEP...]');
  process.exit(2);
}

const stamps = new Stamps(path.resolve(outFolder));
stamps.removeAllBut(allSteps());
const steps = chosenSteps.length > 0 ? chosenSteps : allSteps();
await Promise.all(steps.filter((step) => !isCurrent(step, stamps)).map((step) => bakeStep(step, stamps)));
