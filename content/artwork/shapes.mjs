// The plain shapes of the interface, drawn at whatever size a row of the art table asks for.

const drawing = ({ width, height }, body) => ({ viewBox: `0 0 ${width} ${height}`, body });

/** A face above a darker lip. `colours` is "#FACE/#LIP". */
function lipped(colours, size, { radius, lipHeight }) {
  if (!/^#[\dA-F]{6}\/#[\dA-F]{6}$/i.test(colours)) throw new Error(`"${colours}" is not #FACE/#LIP`);
  const [face, lip] = colours.split('/');
  const layer = (y, fill) =>
    `<rect y="${y}" width="${size.width}" height="${size.height - lipHeight}" rx="${radius}" fill="${fill}"/>`;
  return drawing(size, layer(lipHeight, lip) + layer(0, face));
}

export const slab = (colours, size) => lipped(colours, size, { radius: 40, lipHeight: 14 });

export const key = (colours, size) => lipped(colours, size, { radius: 24, lipHeight: 10 });

export const disc = (colours, size) => lipped(colours, size, { radius: size.width / 2, lipHeight: 10 });

export const round = (radius, size) => drawing(size, `<rect width="100%" height="100%" rx="${radius}" fill="#FFF"/>`);
