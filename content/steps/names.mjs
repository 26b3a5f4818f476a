// names.json: the words from which the game proposes a player name, such as happy_tiger042.

import { readTable } from '../lib/table.mjs';

export const inputs = ['tables/names.tsv'];

// Two words of seven letters, an underscore and three digits just fill the 18-character name field.
const fittingWord = /^[a-z]{1,7}$/;

function wordsOf(rows, column) {
  return rows.map(({ [column]: word }, index) => {
    if (!fittingWord.test(word)) throw new Error(`names.tsv:${index + 2} (${word}): not one to seven small letters`);
    return word;
  });
}

export function bake(output) {
  const rows = readTable('names.tsv');
  const words = { first_word: wordsOf(rows, 'first_word'), second_word: wordsOf(rows, 'second_word') };
  output.write('names.json', JSON.stringify(words));
}
