// The tables in content/tables/ are tab-separated text with a header row.
import { readFileSync } from 'node:fs';

/** The rows of `text`, each an object keyed by column. `name` is what an error calls the table. */
export function parseTable(name, text) {
  const [columns, ...rows] = text.replace(/(\r?\n)+$/, '').split(/\r?\n/).map((line) => line.split('\t'));
  return rows.map((cells, index) => {
    if (cells.length > columns.length) {
      throw new Error(`${name}:${index + 2} (${cells[0]}): ${cells.length} cells under ${columns.length} columns`);
    }
    // Editors trim trailing tabs, so a short row ends in empty cells.
    return Object.fromEntries(columns.map((column, position) => [column, cells[position] ?? '']));
  });
}

/** The rows of a table, given its file name: `readTable('countries.tsv')`. */
export function readTable(name) {
  return parseTable(name, readFileSync(new URL(`../tables/${name}`, import.meta.url), 'utf8'));
}

/** Calls `make` with each row of a table. An error on the way names the row. */
export function forEachRow(table, make) {
  readTable(table).forEach((row, index) => {
    try {
      make(row);
    } catch (cause) {
      throw new Error(`${table}:${index + 2} (${Object.values(row)[0]}): ${cause.message}`, { cause });
    }
  });
}
