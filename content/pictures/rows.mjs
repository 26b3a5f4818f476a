import { readTable } from '../lib/table.mjs';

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
