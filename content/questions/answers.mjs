// Turns a table of names into answers, refusing any that would not play well on letter tiles.

import { alphabets, languages } from './alphabets.mjs';

// Shown between the tiles and never asked for. The last two are Hebrew geresh and gershayim.
const symbols = new Set([' ', '-', "'", '.', '\u05F3', '\u05F4']);

// The board breaks up to four words into two rows, and squeezes any more into one.
const mostWords = 4;
const mostLetters = 23;

const lettersOf = (answer) => [...answer].filter((character) => !symbols.has(character));

const codePointOf = (character) => `U+${character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`;

/** Why `answer` cannot be played in `language`; undefined when it can. */
function faultOf(answer, language) {
  if (answer === '') return 'is missing';

  const letters = lettersOf(answer);
  const stranger = letters.find((letter) => !alphabets[language].test(letter));
  if (stranger) return `has ${codePointOf(stranger)}, which is not a tile in this language`;
  if (letters.length > mostLetters) return `has more than ${mostLetters} letters`;

  const words = answer.split(' ');
  if (words.length > mostWords) return `has more than ${mostWords} words`;
  if (words.some((word) => word === '' || symbols.has(word[0]))) return 'has a word that does not start with a letter';
  return undefined;
}

/** The entries of a row's kept column: "de: the press writes VAE; ru: …". */
const keptEntries = ({ kept = '' }) => (kept === '' ? [] : kept.split('; '));
const isKeptEntry = (entry) => /^[a-z]{2}: \S/.test(entry) && languages.includes(entry.slice(0, 2));

/** The first of CLDR's names for the answer that would play well, in capitals, or undefined. */
function fittingName(row, language, reference) {
  const names = reference.namesOf(row, language).map((name) => name.toLocaleUpperCase(language));
  return names.find((name) => faultOf(name, language) === undefined);
}

/** The answers that miss CLDR's name with no reason kept for them, and the reasons kept for nothing. */
function faultsAgainstReference(row, reference) {
  const entries = keptEntries(row);
  const malformed = entries.find((entry) => !isKeptEntry(entry));
  if (malformed) return [`kept "${malformed}" is not a language code, a colon and a reason`];

  const reasons = new Set(entries.map((entry) => entry.slice(0, 2)));
  return languages.flatMap((language) => {
    const answer = row[language];
    const name = fittingName(row, language, reference);
    const isAmiss = name !== undefined && reference.isAmiss(lettersOf(answer).join(''), lettersOf(name).join(''));
    if (isAmiss && !reasons.has(language)) {
      return [`${language} "${answer}" is ${reference.amiss} "${name}", which fits: use it, or keep a reason`];
    }
    const isIdle = !isAmiss && reasons.has(language);
    return isIdle ? [`kept gives a reason for ${language} "${answer}", which needs none`] : [];
  });
}

function faultsOfRow(row, earlierRows, reference) {
  if (!/^[A-Z]{2}$/.test(row.code)) return ['the code is not two capital letters'];
  if (earlierRows.some((earlier) => earlier.code === row.code)) return ['the code is listed twice'];

  const faults = languages.flatMap((language) => {
    const answer = row[language] ?? '';
    const twin = earlierRows.find((earlier) => earlier[language] === answer);
    const fault = faultOf(answer, language) ?? (twin && `is also the answer for ${twin.code}`);
    return fault ? [`${language} "${answer}" ${fault}`] : [];
  });
  return faults.length > 0 || !reference ? faults : faultsAgainstReference(row, reference);
}

/**
 * A map from country code to its answer in each language. Throws one error that names every bad row.
 *
 * With a `reference`, each answer is also held against CLDR's name for it, `namesOf(row, language)`, where that name
 * would play well: `isAmiss(answerLetters, nameLetters)` tells when it falls `amiss` of it. Such an answer needs a
 * reason in the row's kept column, which is no answer.
 */
export function checkedAnswers(tableName, rows, reference = undefined) {
  const faults = rows.flatMap((row, index) => {
    const rowFaults = faultsOfRow(row, rows.slice(0, index), reference);
    return rowFaults.map((fault) => `${tableName}:${index + 2} (${row.code}): ${fault}`);
  });
  if (faults.length > 0) throw new Error(faults.join('\n'));
  return new Map(rows.map(({ code, kept, ...answers }) => [code, answers]));
}
