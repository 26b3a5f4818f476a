/*
 * Builds the settings and levels document for a test out of the shipped one. The shipped file is
 * parsed once and shared, while a TestContent copies out of it into a document of its own, so a
 * test's changes stay with that test. Levels and settings sit in separate parts: UseLevels and
 * UseEverything replace the one, Set writes into the other, and neither undoes the other.
 */
#include "support/test_content.h"

#include "engine/resources/asset_files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pennaro {
namespace {

using Json = nlohmann::ordered_json;

const Json& Shipped()
{
    // Parsed at the first call and kept until the program ends; a file that cannot be read throws
    // here, as empty input is not JSON.
    static const Json shipped = Json::parse(std::ifstream(AssetFiles::FoldersOfThisProgram().back() + "/db.json"));
    return shipped;
}

Json ShippedQuestion(CategoryFlags category, const std::string& answer)
{
    // The first match wins, and it is returned as a copy, which the caller may renumber.
    for (const Json& question : Shipped()["General"]["data_worldwide"]["questions_list"])
        if (question["category"] == static_cast<int>(category) && question["answers"]["en"] == answer)
            return question;
    throw std::invalid_argument("no shipped question of that kind has the answer " + answer);
}

Json LevelMap(int number)
{
    return {{"id", number},
            {"levelNum", number},
            {"order", number},
            {"topicId", 1},
            {"isVIP", false},
            {"isSpecialLevel", false},
            {"title_lang", {{"en", "LEVEL " + std::to_string(number)}}}};
}

} // namespace

TestContent::TestContent() : db(std::make_unique<nlohmann::ordered_json>())
{
    (*db)["General"]["generalData"] = Shipped()["General"]["generalData"];
    UseLevels({{CategoryFlags::countries, {"PERU", "BRAZIL", "JAPAN"}},
               {CategoryFlags::paint, {"CZECHIA", "FRANCE"}},
               {CategoryFlags::capital, {"PARIS", "ROME"}},
               {CategoryFlags::maps, {"ITALY", "CHILE"}}});
}

// Defined here because the header merely forward-declares the JSON type, which unique_ptr needs
// complete to delete.
TestContent::~TestContent() = default;

void TestContent::UseLevels(const std::vector<Level>& levels)
{
    // Starting from an empty object drops earlier levels; the two arrays come into being at their
    // first push_back.
    auto& document = (*db)["General"]["data_worldwide"] = nlohmann::ordered_json::object();
    int number = 0;
    for (const Level& level : levels) {
        document["levels"].push_back(LevelMap(++number));
        for (const std::string& answer : level.answers) {
            auto question = ShippedQuestion(level.category, answer);
            // Moves the question out of its shipped level into this one: among the usual levels,
            // PARIS gets levelNum 3.
            question.update({{"levelNum", number}, {"topicId", 1}});
            document["questions_list"].push_back(std::move(question));
        }
    }
}

void TestContent::UseEverything()
{
    (*db)["General"]["data_worldwide"] = Shipped()["General"]["data_worldwide"];
}

void TestContent::Set(const std::string& key, std::string_view json)
{
    (*db)["General"]["generalData"][key] = nlohmann::ordered_json::parse(json);
}

std::string TestContent::Text() const
{
    return db->dump();
}

} // namespace pennaro
