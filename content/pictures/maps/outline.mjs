// From a country's land to the shape that people know from maps.

import { geoArea, geoAzimuthalEqualArea, geoCentroid, geoPath } from 'd3-geo';

const EARTH_RADIUS_KM = 6371;

/** An island smaller than this, in square pixels, would look like dirt on the card. */
const SPECK_AREA = 80;

/** Coasts are compared at about this many points each; the answer need only be roughly right. */
const COAST_SAMPLES = 120;

const asPolygon = (coordinates) => ({ type: 'Polygon', coordinates });
const asMultiPolygon = (coordinates) => ({ type: 'MultiPolygon', coordinates });

/**
 * SVG path data for the mainland and the islands that hops of at most `reachKm` lead to,
 * fitted into `extent`: [[left, top], [right, bottom]].
 */
export function outlinePath(polygons, reachKm, extent) {
  const [mainland, ...islands] = largestFirst(polygons);
  // Specks go first, or they would be stepping stones to far-off land, and again once the scale is known.
  const nearby = withinReach(mainland, withoutSpecks(islands, fittedPath([mainland], extent)), reachKm);
  const shown = withoutSpecks(nearby, fittedPath(nearby, extent));
  return fittedPath(shown, extent)(asMultiPolygon(shown));
}

function largestFirst(polygons) {
  // Rounding has turned a few islets of the atlas inside out, which makes them the rest of the globe.
  return polygons
    .map((polygon) => ({ polygon, area: geoArea(asPolygon(polygon)) }))
    .filter(({ area }) => area < Math.PI)
    .sort((first, second) => second.area - first.area)
    .map(({ polygon }) => polygon);
}

function projectionAround(land) {
  const [longitude, latitude] = geoCentroid(land);
  return geoAzimuthalEqualArea().rotate([-longitude, -latitude]);
}

function fittedPath(polygons, extent) {
  const land = asMultiPolygon(polygons);
  return geoPath(projectionAround(land).fitExtent(extent, land)).digits(1);
}

/** Drops tiny islands, and tiny holes such as the Vatican. */
function withoutSpecks(polygons, path) {
  const isVisible = (ring) => path.area(asPolygon([ring])) >= SPECK_AREA;
  return polygons
    .filter(([coast]) => isVisible(coast))
    .map(([coast, ...holes]) => [coast, ...holes.filter((hole) => isVisible([...hole].reverse()))]);
}

function withinReach(mainland, islands, reachKm) {
  const inKilometres = projectionAround(asPolygon(mainland)).scale(EARTH_RADIUS_KM);
  const coasts = new Map([mainland, ...islands].map((land) => [land, coastSamples(land).map(inKilometres)]));
  const reached = new Set([mainland]);
  // A Set's iterator also visits what is added on the way.
  for (const shore of reached) {
    for (const island of islands) {
      if (!reached.has(island) && areClose(coasts.get(shore), coasts.get(island), reachKm)) reached.add(island);
    }
  }
  return [...reached];
}

function areClose(coast, otherCoast, reach) {
  return coast.some(([x, y]) => otherCoast.some((other) => (other[0] - x) ** 2 + (other[1] - y) ** 2 <= reach ** 2));
}

function coastSamples([coast]) {
  const step = Math.ceil(coast.length / COAST_SAMPLES);
  return coast.filter((_, index) => index % step === 0);
}
