const HEADER_BYTES = 44;
const SAMPLE_BYTES = 2;
const FORMAT_CHUNK_BYTES = 16;
const FORMAT_PCM = 1;
const CHANNELS = 1;

/** A mono 16-bit WAV file. A sample beyond ±1 throws instead of clipping. */
export function encodeWav(clip, sampleRate) {
  const file = Buffer.alloc(HEADER_BYTES + clip.length * SAMPLE_BYTES);
  let offset = file.write('RIFF');
  offset = file.writeUInt32LE(file.length - 8, offset);
  offset += file.write('WAVEfmt ', offset);
  offset = file.writeUInt32LE(FORMAT_CHUNK_BYTES, offset);
  offset = file.writeUInt16LE(FORMAT_PCM, offset);
  offset = file.writeUInt16LE(CHANNELS, offset);
  offset = file.writeUInt32LE(sampleRate, offset);
  offset = file.writeUInt32LE(sampleRate * SAMPLE_BYTES, offset);
  offset = file.writeUInt16LE(SAMPLE_BYTES, offset);
  offset = file.writeUInt16LE(SAMPLE_BYTES * 8, offset);
  offset += file.write('data', offset);
  offset = file.writeUInt32LE(file.length - HEADER_BYTES, offset);
  for (const sample of clip) offset = file.writeInt16LE(Math.round(sample * 32767), offset);
  return file;
}
