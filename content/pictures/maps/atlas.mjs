// The land of each country. A polygon is GeoJSON coordinates: rings of [longitude, latitude].

import { geoContains } from 'd3-geo';
import { feature, merge } from 'topojson-client';

import { readPackageJson } from '../../lib/packages.mjs';

const topology = readPackageJson('world-atlas/countries-10m.json');

const SIMFEROPOL = [34.1, 44.95];
const WESTERN_SAHARA_LATITUDE = 27.66;

/** The areas of the atlas that `names` lists, joined, with the recognised border where the atlas has another. */
export function landOf(code, names) {
  const pieces = names.flatMap(piecesOf).filter((piece) => code !== 'RU' || !isCrimea(piece));
  if (code === 'UA') {
    pieces.push(piecesOf('Russia').find(isCrimea));
  }
  const polygons = merge(topology, pieces).coordinates;
  return code === 'MA' ? polygons.map(withoutWesternSahara) : polygons;
}

function piecesOf(name) {
  const area = topology.objects.countries.geometries.find((geometry) => geometry.properties.name === name);
  if (!area) throw new Error(`the atlas has no area called "${name}"`);
  return (area.type === 'Polygon' ? [area.arcs] : area.arcs).map((arcs) => ({ type: 'Polygon', arcs }));
}

function isCrimea(piece) {
  return geoContains(feature(topology, piece), SIMFEROPOL);
}

// The border is a parallel, so the ring closes along it once the points to its south are gone.
function withoutWesternSahara(polygon) {
  return polygon.map((ring) => ring.filter(([, latitude]) => latitude >= WESTERN_SAHARA_LATITUDE));
}
