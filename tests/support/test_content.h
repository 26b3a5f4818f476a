#pragma once

#include "data/progress.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace pennaro {

/// The settings and levels that a test plays: a few of the shipped questions, picked by their English answers.
class TestContent {
public:
    struct Level {
        CategoryFlags category;
        std::vector<std::string> answers;
    };

    TestContent();
    ~TestContent();

    /// In place of the usual four: flags PERU, BRAZIL, JAPAN; paint CZECHIA, FRANCE; capitals PARIS, ROME; maps
    /// ITALY, CHILE. They are titled "LEVEL 1" and so on.
    void UseLevels(const std::vector<Level>& levels);
    void UseEverything();
    /// A key of the settings document, and its value as JSON text.
    void Set(const std::string& key, std::string_view json);

    /// The whole of "db.json", to be changed at will.
    nlohmann::ordered_json& Json() { return *db; }
    std::string Text() const;

private:
    std::unique_ptr<nlohmann::ordered_json> db;
};

} // namespace pennaro
