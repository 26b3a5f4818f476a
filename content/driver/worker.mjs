// Runs one step on a thread of its own. This module is both ends of that conversation.

import { once } from 'node:events';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { isMainThread, parentPort, Worker, workerData } from 'node:worker_threads';

import { fingerprint } from './fingerprint.mjs';

/** Resolves to the step's new stamp, or rejects with whatever the step threw. */
export async function runOnWorker(stepModule, outFolder) {
  const worker = new Worker(new URL(import.meta.url), { workerData: { stepModule: stepModule.href, outFolder } });
  const [stamp] = await once(worker, 'message');
  return stamp;
}

async function runStep({ stepModule, outFolder }) {
  const { inputs, bake } = await import(stepModule);
  const hash = fingerprint(stepModule, inputs);
  const outputs = [];
  await bake({
    write(output, data) {
      const file = path.join(outFolder, output);
      mkdirSync(path.dirname(file), { recursive: true });
      writeFileSync(file, data);
      outputs.push(output);
    },
  });
  return { hash, inputs, outputs: outputs.sort() };
}

if (!isMainThread) parentPort.postMessage(await runStep(workerData));
