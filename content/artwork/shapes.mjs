// The plain shapes of the interface, drawn at whatever size a row of the art table asks for.

const drawing = ({ width, height }, body) => ({ viewBox: `0 0 ${width} ${height}`, body });

function faceAndLip(colours) {
  if (!/^#[\dA-F]{6}\/#[\dA-F]{6}$/i.test(colours)) throw new Error(`"${colours}" is not #FACE/#LIP`);
  return colours.split('/');
}

/** A face above a darker lip. `colours` is "#FACE/#LIP". */
function lipped(colours, size, { radius, lipHeight }) {
  const [face, lip] = faceAndLip(colours);
  const layer = (y, fill) =>
    `<rect y="${y}" width="${size.width}" height="${size.height - lipHeight}" rx="${radius}" fill="${fill}"/>`;
  return drawing(size, layer(lipHeight, lip) + layer(0, face));
}

export const slab = (colours, size) => lipped(colours, size, { radius: 40, lipHeight: 14 });

export const key = (colours, size) => lipped(colours, size, { radius: 24, lipHeight: 10 });

export const disc = (colours, size) => lipped(colours, size, { radius: size.width / 2, lipHeight: 10 });

/** An eighth of a disc, standing on its point. Flat colours are the cheapest to turn in software. */
export function wedge(colours, size) {
  const [face, lip] = faceAndLip(colours);
  const halfAngle = Math.PI / 8;
  const sector = (radius, paint) => {
    const [x, y] = [radius * Math.sin(halfAngle), -radius * Math.cos(halfAngle)];
    return `<path d="M0 0L${-x} ${y}A${radius} ${radius} 0 0 1 ${x} ${y}Z" ${paint}/>`;
  };
  const layers = [
    sector(size.height, `fill="${lip}"`),
    sector(size.height * 0.92, `fill="${face}"`),
    sector(size.height * 0.37, `fill="${lip}"`),
    sector(size.height, 'fill="none" stroke="#FFFDF7" stroke-width="7"'),
  ];
  return drawing(size, `<g transform="translate(${size.width / 2} ${size.height})">${layers.join('')}</g>`);
}

export const round = (radius, size) => drawing(size, `<rect width="100%" height="100%" rx="${radius}" fill="#FFF"/>`);
