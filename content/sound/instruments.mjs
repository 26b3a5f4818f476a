// Every instrument is a handful of sine partials, each [multiple of the pitch, level, seconds to
// fall to a third]. Attack and release are in seconds.

import { frequencyOf } from './pitch.mjs';

export const woodBlock = { attack: 0.001, release: 0.02, partials: [[1, 1, 0.016], [2.4, 0.35, 0.007]] };
export const marimba = { attack: 0.003, release: 0.15, partials: [[1, 1, 0.22], [2, 0.12, 0.12], [4, 0.25, 0.04]] };
export const bell = { attack: 0.002, release: 0.25, partials: [[1, 1, 0.3], [2, 0.25, 0.16], [3, 0.08, 0.07]] };
export const reed = { attack: 0.012, release: 0.08, partials: [[1, 1, 0.4], [2, 0.45, 0.25], [3, 0.3, 0.15]] };
export const harp = { attack: 0.006, release: 0.5, partials: [[1, 1, 0.6], [2, 0.3, 0.3], [3, 0.1, 0.15]] };
export const vibraphone = { attack: 0.008, release: 0.45, partials: [[1, 1, 1], [2, 0.1, 0.5], [4, 0.1, 0.12]] };
export const bass = { attack: 0.02, release: 0.2, partials: [[1, 1, 1.2], [2, 0.45, 0.7], [3, 0.15, 0.3]] };
export const pad = { attack: 0.7, release: 0.9, partials: [[0.999, 1, 9], [1.001, 0.5, 9], [2, 0.2, 6]] };

/** Rises smoothly from 0 to 1 as `progress` does, and stays there. */
function ease(progress) {
  return progress >= 1 ? 1 : Math.sin((progress * Math.PI) / 2) ** 2;
}

/** The samples of one note held for `seconds`. They start and end at zero, so a note never clicks. */
export function tone({ attack, release, partials }, note, seconds, sampleRate) {
  const frequency = frequencyOf(note);
  const audible = partials.filter(([multiple]) => frequency * multiple < sampleRate / 2);
  const end = seconds + release;
  return new Float32Array(Math.ceil(end * sampleRate)).map((_, index) => {
    const time = index / sampleRate;
    let sum = 0;
    for (const [multiple, level, decay] of audible) {
      sum += level * Math.exp(-time / decay) * Math.sin(2 * Math.PI * frequency * multiple * time);
    }
    return sum * ease(time / attack) * ease((end - time) / release);
  });
}
