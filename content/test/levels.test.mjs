import assert from 'node:assert/strict';
import { test } from 'node:test';

import { languages } from '../questions/alphabets.mjs';
import { levelDocument } from '../questions/levels.mjs';
import { readTopics } from '../questions/topics.mjs';

function topicOf(category, length) {
  const questions = Array.from({ length }, (_, index) => ({ image: `picture${index}`, answers: {} }));
  return { category, vipLevels: [], isShuffled: true, titles: {}, questions };
}

function questionsIn(level, document) {
  return document.questions_list.filter(
    ({ topicId, levelNum }) => topicId === level.topicId && levelNum === level.levelNum,
  );
}

/** Where saved progress expects each question: "level id/question id/picture". */
function addressesIn(document) {
  return document.levels.flatMap((level) =>
    questionsIn(level, document).map(({ id, image }) => `${level.id}/${id}/${image}`),
  );
}

test('a short topic is spread among the levels of a long one', () => {
  const { levels } = levelDocument([topicOf(1, 40), topicOf(2, 20)]);
  assert.deepEqual(levels.map(({ topicId }) => topicId), [1, 2, 1, 1, 2, 1]);
});

test('growing a table moves no question and changes no id', () => {
  const before = addressesIn(levelDocument([topicOf(1, 15), topicOf(2, 20)]));
  const after = addressesIn(levelDocument([topicOf(1, 37), topicOf(2, 20)]));
  assert.deepEqual(before.filter((address) => !after.includes(address)), []);
});

test('a question listed twice is refused', () => {
  const topic = topicOf(1, 12);
  topic.questions.push(topic.questions[0]);
  assert.throws(() => levelDocument([topic]), /picture0 is asked twice/);
});

test('the shipped game opens on flags, and every level is titled and worth opening', () => {
  const document = levelDocument(readTopics());
  assert.equal(document.levels[0].title_lang.en, 'FLAGS 1');
  assert.ok(document.levels.slice(1).some(({ isVIP }) => isVIP));
  for (const level of document.levels) {
    assert.deepEqual(Object.keys(level.title_lang), languages);
    assert.ok(questionsIn(level, document).length >= 5, `${level.title_lang.en} is too short`);
  }
});
