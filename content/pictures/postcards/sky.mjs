// What is behind a landmark: the sky at some time of day, with its sun, clouds and stars.

const skies = {
  day: { top: '#3FA2F0', horizon: '#D3F0FF', sun: '#FFE680', sunHeight: 95, cloud: '#FFFFFF' },
  dawn: { top: '#7FB2F0', horizon: '#FFD3C2', sun: '#FFF4D1', sunHeight: 170, cloud: '#FFF1F0' },
  desert: { top: '#FF9E57', horizon: '#FFEDB3', sun: '#FFF8DC', sunHeight: 130, cloud: '#FFDDB0' },
  dusk: { top: '#5B54B8', horizon: '#FFB673', sun: '#FFE2A0', sunHeight: 230, cloud: '#F0B2BC' },
  night: { top: '#101C4D', horizon: '#44509F', sun: '#F4F1DC', sunHeight: 100, cloud: '#3B4890', stars: 70 },
};

export function skyDrawing(name) {
  const sky = skies[name];
  if (!sky) throw new Error(`there is no sky called "${name}"`);
  return `
    <linearGradient id="sky" x2="0" y2=".8">
      <stop stop-color="${sky.top}"/><stop offset="1" stop-color="${sky.horizon}"/>
    </linearGradient>
    <rect width="800" height="600" fill="url(#sky)"/>
    ${Array.from({ length: sky.stars ?? 0 }, (_, index) => star(index)).join('')}
    <g fill="${sky.sun}" transform="translate(680 ${sky.sunHeight})">
      <circle r="78" opacity=".15"/><circle r="58" opacity=".25"/><circle r="40"/>
    </g>
    <g fill="${sky.cloud}" opacity=".9">
      <use href="#cloud" x="125" y="125"/>
      <use href="#cloud" transform="translate(735 ${sky.sunHeight + 62}) scale(-.7 .7)"/>
      <use href="#cloud" transform="translate(50 255) scale(.55)"/>
    </g>`;
}

// Stepping by two unrelated irrationals scatters the stars evenly, and the same way in every bake.
function star(index) {
  const x = 800 * ((index * Math.SQRT2) % 1);
  const y = 380 * ((index * index * Math.LN2) % 1);
  return `<circle cx="${x}" cy="${y}" r="${1 + (index % 3) / 2}" fill="#FFFFFF" opacity=".8"/>`;
}
