// Turns a table of names into answers, refusing any that would not play well on letter tiles.

import { alphabets, languages } from './alphabets.mjs';

// Shown between the tiles and never asked for. The last two are Hebrew geresh and gershayim.
const symbols = new Set([' ', '-', "'", '.', '\u05F3', '\u05F4']);

// The board breaks up to four words into two rows, and squeezes any more into one.
const mostWords = 4;
const mostLetters = 23;

const codePointOf = (character) => `U+${character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`;

/** Why `answer` cannot be played in `language`; undefined when it can. */
function faultOf(answer, language) {
  if (answer === '') return 'is missing';

  const letters = [...answer].filter((character) => !symbols.has(character));
  const stranger = letters.find((letter) => !alphabets[language].test(letter));
  if (stranger) return `has ${codePointOf(stranger)}, which is not a tile in this language`;
  if (letters.length > mostLetters) return `has more than ${mostLetters} letters`;

  const words = answer.split(' ');
  if (words.length > mostWords) return `has more than ${mostWords} words`;
  if (words.some((word) => word === '' || symbols.has(word[0]))) return 'has a word that does not start with a letter';
  return undefined;
}

function faultsOfRow(row, earlierRows) {
  if (!/^[A-Z]{2}$/.test(row.code)) return ['the code is not two capital letters'];
  if (earlierRows.some((earlier) => earlier.code === row.code)) return ['the code is listed twice'];

  return languages.flatMap((language) => {
    const answer = row[language] ?? '';
    const twin = earlierRows.find((earlier) => earlier[language] === answer);
    const fault = faultOf(answer, language) ?? (twin && `is also the answer for ${twin.code}`);
    return fault ? [`${language} "${answer}" ${fault}`] : [];
  });
}

/** A map from country code to its answer in each language. Throws one error that names every bad row. */
export function checkedAnswers(tableName, rows) {
  const faults = rows.flatMap((row, index) =>
    faultsOfRow(row, rows.slice(0, index)).map((fault) => `${tableName}:${index + 2} (${row.code}): ${fault}`),
  );
  if (faults.length > 0) throw new Error(faults.join('\n'));
  return new Map(rows.map(({ code, ...answers }) => [code, answers]));
}
