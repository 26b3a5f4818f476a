import assert from 'node:assert/strict';
import { test } from 'node:test';

import { renderEffects } from '../sound/effects.mjs';
import { pad } from '../sound/instruments.mjs';
import { mixLoop, peakOf } from '../sound/mixing.mjs';

test('every effect is audible, and starts and ends in silence', () => {
  for (const [id, clip] of renderEffects()) {
    assert.ok(peakOf(clip) > 0.05, id);
    assert.ok(peakOf([clip[0], clip.at(-1)]) < 0.001, id);
  }
});

test('a note and its echoes ring across the loop point as they would anywhere else', () => {
  const sampleRate = 8000;
  const loopWithNoteAt = (start) => mixLoop([{ instrument: pad, pitch: 'A3', start, seconds: 1, level: 1 }], 4, sampleRate);
  const clearOfSeam = loopWithNoteAt(0);
  const acrossSeam = loopWithNoteAt(3);

  const difference = acrossSeam.map((sample, index) => sample - clearOfSeam[(index + sampleRate) % clearOfSeam.length]);
  assert.ok(peakOf(difference) < 0.001);
});
