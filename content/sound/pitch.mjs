const SEMITONES_FROM_A = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };

/** The frequency of a note such as "A4". Everything is in C major, so there are no accidentals. */
export function frequencyOf(note) {
  if (!/^[A-G]\d$/.test(note)) throw new Error(`"${note}" is not a note of C major`);
  return 440 * 2 ** (Number(note[1]) - 4 + SEMITONES_FROM_A[note[0]] / 12);
}
