// Cuts the topics into levels and writes them as the game's level document.
//
// Saved progress finds a level by its id and a question by its id within that level. Neither id
// depends on a position in the whole list, so rows added to the end of a table disturb nothing.

import { createHash } from 'node:crypto';

const questionsPerLevel = 10;
const levelIdsPerTopic = 1000;

/** A non-negative 32-bit integer that depends only on what the question shows and asks. */
function questionId(category, image) {
  return createHash('sha256').update(`${category}/${image}`).digest().readUInt32BE() >>> 1;
}

function cutIntoLevels(topic) {
  const { questions } = topic;
  const count = Math.ceil(questions.length / questionsPerLevel);
  return Array.from({ length: count }, (_, index) => ({
    topic,
    number: index + 1,
    shareOfTopicBefore: index / count,
    questions: questions.slice(index * questionsPerLevel, (index + 1) * questionsPerLevel),
  }));
}

function levelEntry({ topic, number }, position) {
  const titles = Object.entries(topic.titles).map(([language, title]) => [language, `${title} ${number}`]);
  return {
    id: topic.category * levelIdsPerTopic + number,
    levelNum: number,
    order: position + 1,
    topicId: topic.category,
    isVIP: topic.vipLevels.includes(number),
    isSpecialLevel: false,
    title_lang: Object.fromEntries(titles),
  };
}

function questionEntries({ topic: { category, isShuffled }, number, questions }) {
  const entries = questions.map(({ image, answers }) => ({
    id: questionId(category, image),
    levelNum: number,
    topicId: category,
    category,
    image,
    answers,
  }));
  // Ids are hashes, so their order is a shuffle that comes out the same in every bake.
  return isShuffled ? entries.sort((a, b) => a.id - b.id) : entries;
}

function refuseRepeats(questions) {
  const repeat = questions.find(({ id }, index) => questions.findIndex((other) => other.id === id) < index);
  if (repeat) throw new Error(`${repeat.image} is asked twice in category ${repeat.category}`);
}

export function levelDocument(topics) {
  // Every topic is spread over the whole game, so a short one does not run out at the start.
  const levels = topics.flatMap(cutIntoLevels).sort((a, b) => a.shareOfTopicBefore - b.shareOfTopicBefore);
  const questions = levels.flatMap(questionEntries);
  refuseRepeats(questions);
  return { levels: levels.map(levelEntry), questions_list: questions };
}
