// db.json: the settings, levels and questions that travel with the game.

import { levelDocument } from '../questions/levels.mjs';
import { databaseName, settings } from '../questions/settings.mjs';
import { readTopics } from '../questions/topics.mjs';

export const inputs = ['tables'];

export function bake(output) {
  const General = { generalData: settings, [databaseName]: levelDocument(readTopics()) };
  output.write('db.json', JSON.stringify({ General }));
}
