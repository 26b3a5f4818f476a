#pragma once

#include "data/content/document.h"
#include "data/save/text_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

/// Strict reading of a document's keys: nothing is converted from one kind to another. All throw `DocumentError`.
namespace pennaro::DocumentValues {

[[noreturn]] inline void Refuse(std::string_view key, std::string_view problem)
{
    throw DocumentError('"' + std::string(key) + "\" " + std::string(problem));
}

inline const Json& ValueAt(const Json& map, std::string_view key)
{
    const auto found = map.find(key);
    if (found == map.end())
        Refuse(key, "is missing");
    return *found;
}

template <class T>
T Required(const Json& map, std::string_view key)
{
    const Json& value = ValueAt(map, key);
    // The serializer would leave a null entry out; only a map of values of any kind may hold one.
    if (!std::same_as<T, LooseMap> && std::any_of(value.begin(), value.end(), std::mem_fn(&Json::is_null)))
        Refuse(key, "holds a null");
    try {
        if constexpr (std::same_as<T, OrderedMap<int>>)
            return Utilities::ToDictionary<int>(value);
        else if constexpr (std::same_as<T, OrderedMap<std::string>>)
            return Utilities::ToDictionary<std::string>(value);
        else
            return Serializer::TextReader::ReadParsed<T>(value);
    } catch (const std::exception&) {
        Refuse(key, "is of the wrong kind");
    }
}

/// A null counts as absent.
template <class T>
std::optional<T> Optional(const Json& map, std::string_view key)
{
    const auto found = map.find(key);
    return found != map.end() && !found->is_null() ? std::optional(Required<T>(map, key)) : std::nullopt;
}

/// Texts by language code. A language held as null has no text, as one that is left out.
inline std::optional<LanguageTexts> OptionalTexts(const Json& map, std::string_view key)
{
    const auto found = map.find(key);
    if (found == map.end() || found->is_null())
        return std::nullopt;
    if (!found->is_object())
        Refuse(key, "is not a map");
    Json texts = Json::object();
    for (const auto& [language, text] : found->items())
        if (!text.is_null())
            texts[language] = text;
    return Required<LanguageTexts>(Json::object({{key, std::move(texts)}}), key);
}

// These two spare a large value from being copied.
inline const Json& MapAt(const Json& map, std::string_view key)
{
    const Json& value = ValueAt(map, key);
    if (!value.is_object())
        Refuse(key, "is not a map");
    return value;
}

inline const Json& MapsAt(const Json& map, std::string_view key)
{
    const Json& value = ValueAt(map, key);
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_object)))
        Refuse(key, "is not an array of maps");
    return value;
}

} // namespace pennaro::DocumentValues
