// A note here is { instrument, pitch, start, seconds, level }; a clip is a Float32Array.

import { tone } from './instruments.mjs';

// No delay is a multiple of another, or the repeats would fuse into an audible echo.
const REFLECTION_SECONDS = [0.0437, 0.0613, 0.0797, 0.1031, 0.1277, 0.1511];
const REVERBERATION_SECONDS = 1.6;
const REFLECTION_LEVEL = 0.09;
const DAMPING = 0.45;

/** Whatever rings past the end comes round to the beginning, as it would in a loop. */
function mix(notes, totalSeconds, sampleRate) {
  const clip = new Float32Array(Math.round(totalSeconds * sampleRate));
  for (const { instrument, pitch, start, seconds, level } of notes) {
    const offset = Math.round(start * sampleRate);
    tone(instrument, pitch, seconds, sampleRate).forEach((sample, index) => {
      clip[(offset + index) % clip.length] += sample * level;
    });
  }
  return clip;
}

/** The echoes of a loop from one wall. The first of two laps fills the delay line for the second. */
function reflect(loop, delaySeconds, sampleRate) {
  const line = new Float32Array(Math.round(delaySeconds * sampleRate));
  const feedback = 0.001 ** (delaySeconds / REVERBERATION_SECONDS);
  const echoes = new Float32Array(loop.length);
  let damped = 0;
  for (let index = 0; index < 2 * loop.length; index++) {
    damped += (1 - DAMPING) * (line[index % line.length] - damped);
    line[index % line.length] = loop[index % loop.length] + feedback * damped;
    echoes[index % loop.length] = damped;
  }
  return echoes;
}

/** A clip that lasts until its last note has died away. */
export function mixOnce(notes, sampleRate) {
  const ends = notes.map(({ instrument, start, seconds }) => start + seconds + instrument.release);
  return mix(notes, Math.max(...ends) + 2 / sampleRate, sampleRate);
}

/** A clip, played in a soft room, whose end runs into its beginning without a seam. */
export function mixLoop(notes, seconds, sampleRate) {
  const dry = mix(notes, seconds, sampleRate);
  const walls = REFLECTION_SECONDS.map((delay) => reflect(dry, delay, sampleRate));
  return dry.map((sample, index) => walls.reduce((sum, echoes) => sum + REFLECTION_LEVEL * echoes[index], sample));
}

export function peakOf(clip) {
  return clip.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
}

export function withPeak(clip, decibels) {
  const gain = 10 ** (decibels / 20) / peakOf(clip);
  return clip.map((sample) => sample * gain);
}
