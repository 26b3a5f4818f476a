// The five kinds of question, read from their tables.
//
// A quiz has room for one right answer only, so capitals.tsv leaves out the countries whose capital
// is disputed, undeclared or on the move (IL, PS, NR, GQ), or split between two cities that players
// name alike (LK), and those whose flag would be taken for a better-known one (MC for Indonesia's, TD
// for Romania's). Where most players name one city of a split capital, it is asked for that one: LA PAZ,
// the seat of Bolivia's government, and PRETORIA.
//
// The countries' names are held against CLDR's, and the capitals against its names of cities: a
// shorter name or another spelling needs its reason in the table's kept column.

import { readTable } from '../lib/table.mjs';
import { checkedAnswers } from './answers.mjs';
import { capitalsInCldr, countriesInCldr } from './cldr-names.mjs';

const flagOf = ({ code }) => `flag_${code.toLowerCase()}`;
const mapOf = ({ code }) => `map_${code.toLowerCase()}`;
const postcardOf = ({ id }) => `place_${id}`;

// In the order in which they take turns. `category` is the game's CategoryFlags value.
const kinds = [
  { name: 'flags', category: 1, table: 'countries.tsv', imageOf: flagOf },
  { name: 'paint', category: 5, table: 'paint.tsv', imageOf: flagOf, vipLevels: [4] },
  { name: 'capitals', category: 2, table: 'capitals.tsv', imageOf: flagOf, answersIn: 'capitals.tsv' },
  // Listed much like the flags: unshuffled, the order alone would give the answers away.
  { name: 'maps', category: 3, table: 'maps.tsv', imageOf: mapOf, isShuffled: true },
  { name: 'places', category: 4, table: 'places.tsv', imageOf: postcardOf, vipLevels: [1] },
];

const referenceOf = { 'countries.tsv': countriesInCldr, 'capitals.tsv': capitalsInCldr };

function readQuestions({ table, imageOf, answersIn = 'countries.tsv' }) {
  const answersByCode = checkedAnswers(answersIn, readTable(answersIn), referenceOf[answersIn]);
  return readTable(table).map((row, index) => {
    const answers = answersByCode.get(row.code);
    if (!answers) throw new Error(`${table}:${index + 2} (${row.code}): no such country in ${answersIn}`);
    return { image: imageOf(row), answers };
  });
}

/** Each kind with its title in every language and its questions, easiest first. */
export function readTopics() {
  const titlesByName = new Map(readTable('titles.tsv').map(({ topic, ...titles }) => [topic, titles]));
  return kinds.map((kind) => ({
    category: kind.category,
    vipLevels: kind.vipLevels ?? [],
    isShuffled: kind.isShuffled ?? false,
    titles: titlesByName.get(kind.name),
    questions: readQuestions(kind),
  }));
}
