// Reduces a drawing without anti-aliasing to the few flat colours that a player can tell apart.
// A colour is a number 0xRRGGBB.

export const WHITE = 0xffffff;

/** Closer than this, two colours are one colour that the artist typed twice. */
const SAME_COLOUR = 40;

const channels = (colour) => [colour >> 16, (colour >> 8) & 0xff, colour & 0xff];

export function colourDistance(first, second) {
  const other = channels(second);
  return Math.hypot(...channels(first).map((value, channel) => value - other[channel]));
}

export function hexColour(colour) {
  return `#${colour.toString(16).padStart(6, '0').toUpperCase()}`;
}

/** One colour for each pixel of `rgba`, with near-equal colours made equal to the commonest of them. */
export function flatColours(rgba) {
  const colours = new Int32Array(rgba.length / 4);
  for (let pixel = 0, byte = 0; pixel < colours.length; pixel++, byte += 4) {
    colours[pixel] = (rgba[byte] << 16) | (rgba[byte + 1] << 8) | rgba[byte + 2];
  }
  const runs = runsOf(colours);
  const replacements = chooseReplacements(runs);
  for (const { colour, start, end } of runs) {
    colours.fill(replacements.get(colour), start, end);
  }
  return colours;
}

function runsOf(colours) {
  const runs = [];
  for (let start = 0, end = 1; start < colours.length; start = end++) {
    while (end < colours.length && colours[end] === colours[start]) {
      end++;
    }
    runs.push({ colour: colours[start], start, end });
  }
  return runs;
}

function chooseReplacements(runs) {
  const areas = new Map();
  for (const { colour, start, end } of runs) {
    areas.set(colour, (areas.get(colour) ?? 0) + end - start);
  }
  // White leads because the game frames only an exactly white paint pot.
  const kept = [WHITE];
  const replacements = new Map();
  for (const [colour] of [...areas].sort((first, second) => second[1] - first[1])) {
    const twin = kept.find((other) => colourDistance(colour, other) < SAME_COLOUR);
    if (twin === undefined) {
      kept.push(colour);
    }
    replacements.set(colour, twin ?? colour);
  }
  return replacements;
}
