// The sound effects. They share the music's key, and those that come in bursts (coins, stars,
// the wheel) are the quietest, so that a pile of them does not clip.

import { bell, harp, marimba, reed, woodBlock } from './instruments.mjs';
import { mixOnce, withPeak } from './mixing.mjs';

export const EFFECT_SAMPLE_RATE = 44100;

/** The pitches one after another, `gap` seconds apart; a chord when there is no gap. */
function run(instrument, pitches, { start = 0, gap = 0, seconds, level = 1 }) {
  return pitches.split(' ').map((pitch, index) => ({ instrument, pitch, start: start + index * gap, seconds, level }));
}

const effects = {
  click: { peak: -13, notes: [...run(woodBlock, 'G5', { seconds: 0.05 }), ...run(woodBlock, 'C5', { seconds: 0.05 })] },
  correct: {
    peak: -8,
    notes: [
      ...run(marimba, 'C5 E5 G5', { gap: 0.075, seconds: 0.3 }),
      ...run(bell, 'C6 E6', { start: 0.225, gap: 0.01, seconds: 0.6, level: 0.6 }),
    ],
  },
  error: {
    peak: -11,
    notes: [...run(reed, 'C4', { seconds: 0.09 }), ...run(reed, 'A3', { start: 0.15, seconds: 0.22 })],
  },
  reward: {
    peak: -8,
    notes: [
      ...run(bell, 'G5 C6 E6 G6 C7', { gap: 0.06, seconds: 0.55, level: 0.7 }),
      ...run(harp, 'C4 G4 E5', { gap: 0.02, seconds: 0.5, level: 0.5 }),
    ],
  },
  social_media_reward: {
    peak: -8,
    notes: [
      ...run(marimba, 'G4 C5 D5', { gap: 0.09, seconds: 0.2 }),
      ...run(bell, 'E5 G5 C6', { start: 0.32, gap: 0.015, seconds: 0.6, level: 0.55 }),
    ],
  },
  get_prize: {
    peak: -8,
    notes: [
      ...run(harp, 'C4 E4 G4 A4 C5 D5 E5 G5', { gap: 0.045, seconds: 0.3, level: 0.6 }),
      ...run(bell, 'C6 E6 G6', { start: 0.4, gap: 0.08, seconds: 0.7, level: 0.7 }),
    ],
  },
  reward_anim: { peak: -20, notes: run(bell, 'E6 A6', { gap: 0.045, seconds: 0.02 }) },
  star: { peak: -17, notes: run(bell, 'C6 G6 C7', { gap: 0.04, seconds: 0.2 }) },
  wheel_tick: { peak: -18, notes: run(woodBlock, 'E6', { seconds: 0.02 }) },
};

/** [id, clip] for every effect. */
export function renderEffects() {
  const clipOf = ({ peak, notes }) => withPeak(mixOnce(notes, EFFECT_SAMPLE_RATE), peak);
  return Object.entries(effects).map(([id, effect]) => [id, clipOf(effect)]);
}
