/*
 * Reads JSON text straight into typed values. Read makes a default value, SlotOf turns it into a
 * slot according to its type, and Fill then asks for nested slots as the text goes on. Slots hold
 * references to the value being filled, so it must stay in place until Fill returns. A nested slot
 * is asked for only when a value that is not null arrives.
 */
#pragma once

#include "data/save/fields.h"
#include "data/save/slot.h"
#include "engine/core/strings.h"

#include <cstdint>
#include <map>

namespace pennaro::Serializer {

/// Reads what TextWriter writes. Keys of no field are ignored; a value of the wrong kind or out of range throws.
class TextReader {
public:
    template <class T>
    static T Read(std::string_view text)
    {
        T value{};
        Fill(SlotOf(value), text);
        return value;
    }

    /// The same for a value that has been parsed already, and that must not be null.
    template <class T>
    static T ReadParsed(const Json& value)
    {
        // Goes back through text so that the parsed value meets the same slots and checks.
        return Read<T>(TextOfPresent(value));
    }

private:
    static std::string TextOfPresent(const Json& value);

    static void Convert(const Json& scalar, bool& value);
    static void Convert(const Json& scalar, int& number);
    static void Convert(const Json& scalar, std::int64_t& number);
    static void Convert(const Json& scalar, float& number);
    static void Convert(const Json& scalar, char32_t& letter);
    static void Convert(const Json& scalar, std::string& text);

    template <class Enumeration>
    static void Convert(const Json& scalar, Enumeration& value)
    {
        int number = 0;
        Convert(scalar, number);
        value = static_cast<Enumeration>(number);
    }

    template <class T>
    static Slot SlotOf(T& value)
    {
        if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>)
            return {.takeScalar = [&value](const Json& scalar) { Convert(scalar, value); }};
        else
            return {.member = [&value](std::string_view key) { return SlotOfField(value, key); }};
    }

    template <class Record>
    static Slot SlotOfField(Record& record, std::string_view wanted)
    {
        Slot slot;
        Fields<Record>::Each(record, [&](std::string_view key, auto& field) {
            // SlotOf runs for the wanted field alone, because for an optional or a shared pointer
            // it already creates the value. An unknown key leaves the slot empty, which discards
            // what is stored under it.
            if (key == wanted)
                slot = SlotOf(field);
        });
        return slot;
    }

    static Slot SlotOf(std::u32string& letters)
    {
        return {.nextItem = [&letters] { return SlotOf(letters.append(1, U'\0').back()); }};
    }

    template <class T>
    static Slot SlotOf(std::vector<T>& list)
    {
        // Growing the list can move its items, so the reference holds only until the next item is
        // asked for. Fill finishes one item before it asks for another.
        return {.nextItem = [&list] { return SlotOf(list.emplace_back()); }};
    }

    template <class T>
    static Slot SlotOf(OrderedMap<T>& map)
    {
        return {.member = [&map](std::string_view key) { return SlotOf(map[key]); }};
    }

    template <class T>
    static Slot SlotOf(std::map<int, T>& map)
    {
        return {.member = [&map](std::string_view key) { return SlotOf(map[ParseNumber<int>(key).value()]); }};
    }

    template <class T>
    static Slot SlotOf(std::optional<T>& value)
    {
        // The value is made as soon as the slot is asked for. A null asks for no slot, and so
        // leaves the optional as it was.
        return SlotOf(value.emplace());
    }

    template <class T>
    static Slot SlotOf(std::shared_ptr<T>& value)
    {
        value = std::make_shared<T>();
        return SlotOf(*value);
    }
};

// Loose maps are the one thing that is kept as a document tree.
template <>
LooseMap TextReader::Read(std::string_view text);
// Declared here so that callers use this form and do not instantiate the general one.
template <>
std::vector<LooseMap> TextReader::Read(std::string_view text);

} // namespace pennaro::Serializer
