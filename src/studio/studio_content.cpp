/*
 * Turns the content file into one JSON text per document up front, so that a lookup parses
 * nothing.
 */
#include "studio/studio_content.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pennaro {

StudioContent::StudioContent(std::string_view text)
{
    // Ordered, so that each dumped text keeps the file's order of keys.
    const auto content = nlohmann::ordered_json::parse(text);
    for (const auto& [id, document] : content.at("General").items()) {
        documents.emplace(id, document.dump());
        if (const auto questions = document.find("questions_list"); questions != document.end())
            mostQuestions = std::max(mostQuestions, static_cast<int>(questions->size()));
    }
}

std::optional<std::string_view> StudioContent::Document(std::string_view id) const
{
    const auto document = documents.find(id);
    if (document == documents.end())
        return std::nullopt;
    // The view points into this object's own string, and is valid only while the object lives.
    return document->second;
}

} // namespace pennaro
