/*
 * Turns a value into JSON by appending to one string. Write starts an empty writer, and overload
 * resolution on Add picks the form of each value: scalars append themselves, while lists, maps,
 * pointers and records call Add again for what they hold. Each entry is followed by a comma, and
 * Close drops the last one. A type without an Add of its own must be an enumeration or have
 * Fields.
 */
#pragma once

#include "data/json.h"
#include "data/save/fields.h"

#include <cstdint>
#include <map>
#include <optional>

namespace pennaro::Serializer {

/// Writes records, and the lists and maps they hold, as JSON text. Saving happens inside a frame, so no document tree
/// is built on the way.
class TextWriter {
public:
    template <class T>
    static std::string Write(const T& value)
    {
        TextWriter writer;
        writer.Add(value);
        // A member of a local is not moved by a plain return, so without the move the whole text
        // would be copied.
        return std::move(writer.text);
    }

private:
    void Add(bool value) { text += value ? "true" : "false"; }
    void Add(int number) { Add(std::int64_t{number}); }
    void Add(std::int64_t number) { text += std::to_string(number); }
    void Add(float number);
    void Add(char32_t letter);
    void Add(const std::string& value);
    void Add(const LooseMap& map) { text += Utilities::ConvertToJsonString(*map); }
    void Add(const std::u32string& letters) { AddList(letters); }

    template <class T>
    void Add(const std::vector<T>& list)
    {
        AddList(list);
    }
    template <class T>
    void Add(const OrderedMap<T>& map)
    {
        AddMap(map);
    }
    template <class T>
    void Add(const std::map<int, T>& map)
    {
        AddMap(map);
    }
    template <class T>
    void Add(const std::optional<T>& value)
    {
        AddOrNull(value);
    }
    template <class T>
    void Add(const std::shared_ptr<T>& value)
    {
        AddOrNull(value);
    }

    // Taken when no other overload fits better. An enumeration is written as its number, so
    // renumbering its values changes what saved text means.
    template <class T>
    void Add(const T& recordOrEnumeration)
    {
        if constexpr (std::is_enum_v<T>)
            Add(static_cast<int>(recordOrEnumeration));
        else
            AddRecord(recordOrEnumeration);
    }

    template <class Record>
    void AddRecord(const Record& record)
    {
        text += '{';
        Fields<Record>::Each(record, [this](std::string_view key, const auto& field) {
            // The key goes in unescaped, so a field name must hold no quote, backslash or control
            // character.
            text.append(1, '"').append(key).append("\":");
            Add(field);
            text += ',';
        });
        Close('}');
    }

    void AddList(const auto& list)
    {
        text += '[';
        for (const auto& item : list) {
            Add(item);
            text += ',';
        }
        Close(']');
    }

    void AddMap(const auto& map)
    {
        text += '{';
        for (const auto& [key, value] : map) {
            AddKey(key);
            Add(value);
            text += ',';
        }
        Close('}');
    }

    void AddOrNull(const auto& reference)
    {
        if (reference)
            Add(*reference);
        else
            text += "null";
    }

    // JSON allows only strings as keys, so index 7 becomes "7".
    void AddKey(int index) { AddKey(std::to_string(index)); }
    void AddKey(const std::string& key);
    /// The bracket takes the place of the comma after the last entry.
    void Close(char bracket);

    std::string text;
};

} // namespace pennaro::Serializer
