import { EFFECT_SAMPLE_RATE, renderEffects } from '../sound/effects.mjs';
import { MUSIC_SAMPLE_RATE, renderMusic } from '../sound/music.mjs';
import { encodeWav } from '../sound/wav.mjs';

export const inputs = [];

export function bake(output) {
  for (const [id, clip] of renderEffects()) {
    output.write(`sounds/${id}.wav`, encodeWav(clip, EFFECT_SAMPLE_RATE));
  }
  output.write('sounds/music.wav', encodeWav(renderMusic(), MUSIC_SAMPLE_RATE));
}
