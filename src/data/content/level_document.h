#pragma once

#include "data/json.h"
#include "data/progress.h"

namespace pennaro {

struct LevelEntry {
    int id = 0;
    int levelNum = 0;
    int order = 0;
    int topicId = 0;
    bool isVip = false;
    bool isSpecialLevel = false;
    std::optional<LanguageTexts> titleLang;
    /// The oldest app that can play it; always a valid version.
    std::string minVersion;
};

struct QuestionEntry {
    int id = 0;
    /// With the topic, it names the question's level.
    int levelNum = 0;
    int topicId = 0;
    CategoryFlags category{};
    std::optional<LanguageTexts> answers;
    std::string image;
};

/// The content of one database, checked from end to end, so that applying it cannot fail halfway.
struct LevelDocument {
    std::vector<LevelEntry> levels;
    std::vector<QuestionEntry> questions;
};

/// Throws `DocumentError`.
LevelDocument ReadLevelDocument(const Json& document);

} // namespace pennaro
