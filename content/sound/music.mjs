// The background music: sixteen unhurried bars in C major, ending on the chord that leads back.

import { bass, harp, pad, vibraphone } from './instruments.mjs';
import { mixLoop, withPeak } from './mixing.mjs';

// Nothing in the piece reaches 11 kHz, so the low rate halves the file for free.
export const MUSIC_SAMPLE_RATE = 22050;

const PEAK_DECIBELS = -9;
const BEATS_PER_MINUTE = 84;
const EIGHTH_SECONDS = 30 / BEATS_PER_MINUTE;
const BAR_SECONDS = 8 * EIGHTH_SECONDS;

// The bass note, then the voicing from the bottom up.
const chords = {
  C: 'C3 G3 C4 E4 G4',
  Dm: 'D3 A3 C4 F4 A4',
  Em: 'E3 G3 B3 E4 G4',
  F: 'F2 A3 C4 F4 A4',
  G: 'G2 G3 B3 D4 G4',
  Am: 'A2 A3 C4 E4 A4',
};

// A chord and eight eighths of melody: "-" holds the note before it and "." rests.
const bars = [
  ['C', 'E5 - - G5 C6 - G5 -'],
  ['Em', 'B5 - G5 - E5 - - .'],
  ['F', 'A5 - - G5 F5 - C5 -'],
  ['G', 'D5 - - - . . . .'],
  ['C', 'E5 - - G5 C6 - D6 -'],
  ['Am', 'E6 - C6 - A5 - - G5'],
  ['Dm', 'F5 - A5 - D5 - - E5'],
  ['G', 'D5 - - - . . . .'],
  ['F', '. . C5 F5 A5 - - G5'],
  ['Em', 'G5 - - - E5 - . .'],
  ['Dm', '. . A4 D5 F5 - - E5'],
  ['Am', 'E5 - - - C5 - . .'],
  ['F', '. . C5 F5 A5 - C6 -'],
  ['C', 'G5 - - E5 C5 - E5 -'],
  ['Dm', 'F5 - - E5 D5 - C5 -'],
  ['G', 'D5 - - - . . . .'],
];

// Which note of the voicing the harp plucks on each eighth.
const HARP_PATTERN = [0, 1, 2, 3, 1, 2, 3, 2];

function note(instrument, pitch, { eighth, length, level }) {
  return { instrument, pitch, start: eighth * EIGHTH_SECONDS, seconds: length * EIGHTH_SECONDS, level };
}

function accompaniment(chord) {
  const [root, ...voicing] = chords[chord].split(' ');
  const pluck = (position, eighth) =>
    note(harp, voicing[position], { eighth, length: 1, level: eighth % 2 === 0 ? 0.3 : 0.22 });
  return [
    note(bass, root, { eighth: 0, length: 4.5, level: 0.45 }),
    note(bass, root, { eighth: 5, length: 2.5, level: 0.28 }),
    ...voicing.slice(0, 3).map((pitch) => note(pad, pitch, { eighth: 0, length: 7, level: 0.06 })),
    ...HARP_PATTERN.map(pluck),
  ];
}

function melody(line) {
  const notes = [];
  line.split(' ').forEach((symbol, eighth) => {
    if (symbol === '-') {
      notes.at(-1).seconds += EIGHTH_SECONDS;
    } else if (symbol !== '.') {
      notes.push(note(vibraphone, symbol, { eighth, length: 1, level: 0.4 }));
    }
  });
  return notes;
}

export function renderMusic() {
  const notes = bars.flatMap(([chord, line], bar) =>
    [...accompaniment(chord), ...melody(line)].map((each) => ({ ...each, start: each.start + bar * BAR_SECONDS })),
  );
  return withPeak(mixLoop(notes, bars.length * BAR_SECONDS, MUSIC_SAMPLE_RATE), PEAK_DECIBELS);
}
