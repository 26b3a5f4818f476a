#pragma once

#include "data/save/saveable.h"
#include "data/save/text_reader.h"
#include "data/save/text_writer.h"

#include <nlohmann/json.hpp>

/// The top level of a save file: one flat object, in which a list or a map is a string that holds its JSON text.
namespace pennaro::RecordFile {

template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;

/// Null when the key is absent or its value is null.
const Json* GetData(const Json& file, std::string_view key);
/// The shortest number that reads back the same, and a whole one without a fraction.
Json WriteFloat(float number);
/// The content of a string, and the JSON text of anything else.
std::string TextOf(const Json& value);
/// Takes "true" and "false" in any letter case.
bool ParseBool(std::string text);

template <class T>
Json WriteField(const T& field)
{
    if constexpr (std::same_as<T, float>)
        return WriteFloat(field);
    else if constexpr (Plain<T>)
        return field;
    else
        return Serializer::TextWriter::Write(field);
}

/// A value is converted from its text, so a number may come in quotes.
template <class T>
T ReadField(const Json& value)
{
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(TextOf(value));
    } else if constexpr (std::same_as<T, std::string>) {
        Serializer::Expect(value.is_primitive(), "a text");
        return TextOf(value);
    } else if (value.is_string()) {
        return Serializer::TextReader::Read<T>(value.get_ref<const std::string&>());
    } else {
        return Serializer::TextReader::ReadParsed<T>(value);
    }
}

template <class Record>
Json Write(const Record& record)
{
    // The room is reserved because an ordered object copies its values as it grows.
    std::size_t count = 0;
    Serializer::Fields<Record>::Each(record, [&](std::string_view, const auto&) { ++count; });
    Json::object_t file;
    file.reserve(count);
    Serializer::Fields<Record>::Each(
        record, [&](std::string_view key, const auto& field) { file.emplace_back(key, WriteField(field)); });
    return file;
}

template <class Record>
UnreadableKeys Read(const Json& file, Record& record)
{
    UnreadableKeys unreadable;
    Serializer::Fields<Record>::Each(record, [&]<class Field>(std::string_view key, Field& field) {
        try {
            if (const Json* value = GetData(file, key))
                field = ReadField<Field>(*value);
        } catch (const std::exception&) {
            unreadable.emplace_back(key);
        }
    });
    return unreadable;
}

} // namespace pennaro::RecordFile
