/*
 * Supplies JSON documents for tests, either derived from the shipped copy or built from question
 * counts. The shipped copy is shared and constant, while the sample functions return values that a
 * test may change freely.
 */
#pragma once

#include "data/content/document.h"
#include "engine/resources/asset_files.h"

#include <nlohmann/json.hpp>

namespace pennaro {

/// The offline copy that ships with the game.
inline const Json& ShippedCopy()
{
    // Parsed once, on the first call. If db.json cannot be read, value() throws instead of handing
    // out an empty document.
    static const Json copy = ParseDocument(AssetFiles::Read("db.json").value());
    return copy;
}

/// The shipped settings under other version numbers.
inline Json SampleSettings(int settingsVersion, int levelsVersion)
{
    // Taken by value, so the new version numbers do not reach the shared copy.
    Json settings = ShippedCopy()["General"]["generalData"];
    settings["generalDBVersion"] = settingsVersion;
    settings["dbInfo"][0]["version"] = levelsVersion;
    return settings;
}

/// Levels with ids 1, 2, ... that hold so many questions each, with ids from 0.
inline Json SampleLevels(const std::vector<int>& questionCounts)
{
    Json levels = Json::array();
    Json questions = Json::array();
    for (const int count : questionCounts) {
        // Taken before the push, so numbering starts at 1. Counts {2, 1} give level 1 with
        // questions 0 and 1, and level 2 with question 0; question ids repeat, and levelNum tells
        // them apart.
        const auto number = levels.size() + 1;
        levels.push_back({{"id", number},
                          {"levelNum", number},
                          {"order", number},
                          {"topicId", 1},
                          {"isVIP", false},
                          {"isSpecialLevel", false},
                          {"title_lang", {{"en", "FLAGS"}}}});
        for (int id = 0; id < count; ++id)
            questions.push_back({{"id", id},
                                 {"levelNum", number},
                                 {"topicId", 1},
                                 {"category", 1},
                                 {"answers", {{"en", "PERU"}}},
                                 {"image", "flag_pe"}});
    }
    return {{"levels", levels}, {"questions_list", questions}};
}

} // namespace pennaro
