// Runs one step on a thread of its own. This module is both ends of that conversation.

import { once } from 'node:events';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { isMainThread, parentPort, Worker, workerData } from 'node:worker_threads';

import { fingerprint } from './fingerprint.mjs';

/** Resolves to the step's new stamp, or rejects with whatever the step threw. */
export async function runOnWorker(stepModule, outFolder) {
  const worker = new Worker(new URL(import.meta.url), { workerData: { stepModule: stepModule.href, outFolder } });
  const [stamp] = await once(worker, 'message');
  return stamp;
}

function save(file, data) {
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, data);
}

const reportsFolder = fileURLToPath(new URL('../reports/', import.meta.url));

async function runStep({ stepModule, outFolder }) {
  const { inputs, bake } = await import(stepModule);
  const hash = fingerprint(stepModule, inputs);

  // Held back until the step has finished, so that one that fails leaves no files behind.
  const files = new Map();
  const reports = new Map();
  await bake({ write: (output, data) => files.set(output, data), report: (name, text) => reports.set(name, text) });
  for (const [output, data] of files) save(path.join(outFolder, output), data);
  for (const [name, text] of reports) save(path.join(reportsFolder, name), text);
  return { hash, inputs, outputs: [...files.keys()].sort() };
}

if (!isMainThread) parentPort.postMessage(await runStep(workerData));
