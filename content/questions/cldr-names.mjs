// The names that CLDR gives countries and cities, against which the tables' answers are held.

import { readPackageJson } from '../lib/packages.mjs';
import { languages } from './alphabets.mjs';

const territoriesIn = (language) =>
  readPackageJson(`cldr-localenames-modern/main/${language}/territories.json`).main[language].localeDisplayNames
    .territories;

const zonesIn = (language) =>
  readPackageJson(`cldr-dates-modern/main/${language}/timeZoneNames.json`).main[language].dates.timeZoneNames.zone;

/** The time zones of a tree such as { Africa: { Dakar: { exemplarCity } } }, by id: 'Africa/Dakar'. */
function zonesById(tree, prefix = '', zones = new Map()) {
  for (const [name, value] of Object.entries(tree)) {
    const isZone = Object.keys(value).some((key) => ['exemplarCity', 'long', 'short'].includes(key));
    if (isZone) zones.set(prefix + name, value);
    else zonesById(value, `${prefix}${name}/`, zones);
  }
  return zones;
}

/** An English name as plain capitals without accents or symbols, so that SÃO TOMÉ and SAO TOME meet. */
const plainEnglish = (name) =>
  name
    .normalize('NFD')
    .toUpperCase()
    .replace(/[^A-Z]/g, '');

let territories;
let cities;

/** The country of each time zone, as CLDR's table of Windows zones gives it: 'Africa/Dakar' is in SN. */
function countryOfZones() {
  const countries = new Map();
  for (const { mapZone } of readPackageJson('cldr-core/supplemental/windowsZones.json').supplemental.windowsZones
    .mapTimezones) {
    for (const id of mapZone._type.split(' ')) countries.set(id, mapZone._territory);
  }
  return countries;
}

/**
 * Each language's names of the zones' cities, and the zone of each country's city of a plain English name:
 * 'SN DAKAR' is 'Africa/Dakar'. The country tells Antigua's St. John's from Newfoundland's.
 */
function loadCities() {
  const zones = new Map(languages.map((language) => [language, zonesById(zonesIn(language))]));
  const countries = countryOfZones();
  const zoneOfCity = new Map();
  for (const id of new Set([...zones.values()].flatMap((byId) => [...byId.keys()]))) {
    // English leaves most cities unnamed, as the zone's id already names them.
    const english = zones.get('en').get(id)?.exemplarCity ?? id.split('/').pop().replaceAll('_', ' ');
    zoneOfCity.set(`${countries.get(id)} ${plainEnglish(english)}`, id);
  }
  return { zones, zoneOfCity };
}

/** CLDR's name for a country in `language`, and its variant, such as Congo (DRC) beside Congo - Kinshasa. */
function countryNames(code, language) {
  territories ??= new Map(languages.map((language) => [language, territoriesIn(language)]));
  const names = territories.get(language);
  return [names[code], names[`${code}-alt-variant`]].filter(Boolean);
}

/** CLDR's name in `language` for a country's city of the English name `english`, when a time zone is named after it. */
function cityNames(code, english, language) {
  cities ??= loadCities();
  const zone = cities.zones.get(language).get(cities.zoneOfCity.get(`${code} ${plainEnglish(english)}`));
  return zone?.exemplarCity ? [zone.exemplarCity] : [];
}

/** A country may go by a shorter name than CLDR's only for a reason: a whole name that fits is what natives type. */
export const countriesInCldr = {
  namesOf: ({ code }, language) => countryNames(code, language),
  isAmiss: (answer, name) => answer.length < name.length,
  amiss: "shorter than CLDR's",
};

/** A capital is spelled as CLDR spells the city, or kept otherwise for a reason. */
export const capitalsInCldr = {
  namesOf: ({ code, en }, language) => cityNames(code, en, language),
  isAmiss: (answer, name) => answer !== name,
  amiss: "not CLDR's",
};
