/*
 * Turns the parsed JSON of one content database into plain level and question entries. Each map
 * goes through its own reader, which throws on a value it refuses, and the result is returned only
 * once both lists are complete. No stored progress is read or changed here.
 */
#include "data/content/level_document.h"

#include "data/app_version.h"
#include "data/content/document_values.h"

namespace pennaro {
namespace {

using namespace DocumentValues;

std::string ReadMinVersion(const Json& level)
{
    std::string version = Optional<std::string>(level, "minVersion").value_or("1.0.0");
    // The fallback goes through the same check as a stored text, so a level without "minVersion"
    // comes out as "1.0.0" and whatever is returned parses.
    if (!AppVersion::Parse(version))
        Refuse("minVersion", "is not a version");
    return version;
}

LevelEntry ReadLevel(const Json& map)
{
    LevelEntry level;
    level.id = Required<int>(map, "id");
    level.levelNum = Required<int>(map, "levelNum");
    level.order = Required<int>(map, "order");
    level.topicId = Required<int>(map, "topicId");
    level.isVip = Required<bool>(map, "isVIP");
    level.isSpecialLevel = Required<bool>(map, "isSpecialLevel");
    level.titleLang = OptionalTexts(map, "title_lang");
    level.minVersion = ReadMinVersion(map);
    return level;
}

QuestionEntry ReadQuestion(const Json& map)
{
    QuestionEntry question;
    question.id = Required<int>(map, "id");
    question.levelNum = Required<int>(map, "levelNum");
    question.topicId = Required<int>(map, "topicId");
    question.category = Required<CategoryFlags>(map, "category");
    question.answers = OptionalTexts(map, "answers");
    // An absent image becomes an empty string, so users of the entry need no separate case for it.
    question.image = Optional<std::string>(map, "image").value_or("");
    return question;
}

} // namespace

LevelDocument ReadLevelDocument(const Json& document)
{
    LevelDocument content;
    for (const Json& level : MapsAt(document, "levels"))
        content.levels.push_back(ReadLevel(level));
    for (const Json& question : MapsAt(document, "questions_list"))
        content.questions.push_back(ReadQuestion(question));
    return content;
}

} // namespace pennaro
