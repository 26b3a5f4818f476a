/*
 * Converts values to and from JSON by picking a Form from the type at compile time. Write and Read
 * are the entry points; a record walks its fields through Fields<Record>::Each, and its fields,
 * like the items of lists and maps, go back through the same two functions, so nesting needs no
 * code of its own. Records, lists and maps drop nulls before Read sees them. A failed check leaves
 * by exception, so no half-read record is returned.
 */
#pragma once

#include "data/json.h"
#include "engine/core/strings.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <stdexcept>

/// Turns records, and the lists and maps they hold, into JSON and back. Reading throws on a value of the wrong kind,
/// and takes a null for an absent value: a field keeps its default, and a list or a map leaves the entry out.
namespace pennaro::Serializer {

/// Specialised for each record with `Each(record, visit)`, which calls `visit(key, field)` in the order of the file.
template <class Record>
struct Fields;

/// How one type is stored. A type without a form of its own is a record.
template <class T>
struct Form;

template <class T>
Json Write(const T& value)
{
    return Form<T>::Write(value);
}

template <class T>
T Read(const Json& json)
{
    return Form<T>::Read(json);
}

inline void Expect(bool holds, std::string_view kind)
{
    if (!holds)
        throw std::invalid_argument("expected " + std::string(kind));
}

/// Builds an object from distinct keys. The room is reserved because a growing ordered object copies its values.
class ObjectWriter {
public:
    explicit ObjectWriter(std::size_t size) { members.reserve(size); }

    // Appends without looking for the key, so a repeated one would be stored twice.
    void Add(std::string_view key, Json value) { members.emplace_back(key, std::move(value)); }
    // Moves the members out, so it is the last call on a writer.
    Json Finish() { return Json(std::move(members)); }

private:
    Json::object_t members;
};

template <class Record>
Json WriteFields(const Record& record, auto writeField)
{
    // The first pass only counts, so that ObjectWriter can reserve its room before the second pass
    // adds the values.
    std::size_t count = 0;
    Fields<Record>::Each(record, [&](std::string_view, const auto&) { ++count; });
    ObjectWriter object(count);
    Fields<Record>::Each(record, [&](std::string_view key, const auto& field) { object.Add(key, writeField(field)); });
    return object.Finish();
}

/// Null when the key is absent or its value is null.
inline const Json* GetData(const Json& object, std::string_view key)
{
    // The pointer returned leads into the object, and holds only as long as the object is alive
    // and unchanged.
    const auto child = object.find(key);
    return child == object.end() || child->is_null() ? nullptr : &*child;
}

inline const Json::object_t& MembersOf(const Json& json)
{
    return json.get_ref<const Json::object_t&>();
}

template <class Record>
struct Form {
    static Json Write(const Record& record)
    {
        return WriteFields(record, [](const auto& field) { return Serializer::Write(field); });
    }
    static Record Read(const Json& json)
    {
        // On a list or a number, find reports no match, so without this check such a value would
        // read as a record of defaults.
        Expect(json.is_object(), "a record");
        Record record;
        Fields<Record>::Each(record, [&]<class Field>(std::string_view key, Field& field) {
            if (const Json* child = GetData(json, key))
                field = Serializer::Read<Field>(*child);
        });
        return record;
    }
};

template <class T>
concept Verbatim = std::same_as<T, bool> || std::same_as<T, std::string>;

template <Verbatim T>
struct Form<T> {
    static Json Write(const T& value) { return value; }
    static T Read(const Json& json) { return json.get<T>(); }
};

template <std::signed_integral Integer>
struct Form<Integer> {
    static Json Write(Integer number) { return number; }
    static Integer Read(const Json& json)
    {
        // The parser keeps a non-negative number as unsigned and a negative one as signed, so each
        // is checked in its own type. For int, 3000000000 is refused as too large, -5 passes
        // through the signed branch, and 2.0 is refused because it is stored as a floating-point
        // number.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<Integer>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
        Expect(fits, "an integer in range");
        return json.get<Integer>();
    }
};

template <>
struct Form<float> {
    static Json Write(float number) { return number; }
    static float Read(const Json& json)
    {
        // Read as a double first: 1e39 fits a double but not a float, and is refused instead of
        // turning infinite. Whole numbers such as 3 are accepted.
        const auto number = json.get<double>();
        Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a number in range");
        return static_cast<float>(number);
    }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Form<T> {
    // Stored by number, so giving an enumerator another value changes the meaning of files already
    // written. On reading, a number that matches no enumerator is cast all the same.
    static Json Write(T value) { return static_cast<int>(value); }
    static T Read(const Json& json) { return static_cast<T>(Serializer::Read<int>(json)); }
};

template <class T>
struct Form<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? Serializer::Write(*value) : Json(); }
    static std::optional<T> Read(const Json& json) { return Serializer::Read<T>(json); }
};

// The pointee is written in full for each pointer, so two pointers to one object come back as two
// objects.
template <class T>
struct Form<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? Serializer::Write(*value) : Json(); }
    static std::shared_ptr<T> Read(const Json& json) { return std::make_shared<T>(Serializer::Read<T>(json)); }
};

template <>
struct Form<char32_t> {
    static Json Write(char32_t letter) { return ToUtf8(letter); }
    static char32_t Read(const Json& json)
    {
        const std::u32string letters = ToCharacters(json.get_ref<const std::string&>());
        // An empty text throws here, and so does one of two letters.
        Expect(letters.size() == 1, "one character");
        return letters.front();
    }
};

template <class List>
struct ListForm {
    static Json Write(const List& list)
    {
        Json::array_t items;
        items.reserve(list.size());
        for (const auto& item : list)
            items.push_back(Serializer::Write(item));
        return items;
    }
    static List Read(const Json& json)
    {
        List list;
        // A value that is no list makes get_ref throw. Skipped nulls shift the positions: [1,
        // null, 3] comes back as two items.
        for (const Json& item : json.get_ref<const Json::array_t&>())
            if (!item.is_null())
                list.push_back(Serializer::Read<typename List::value_type>(item));
        return list;
    }
};

template <class T>
struct Form<std::vector<T>> : ListForm<std::vector<T>> {
};

// Stored as a list of one-letter strings, so U"ab" becomes ["a", "b"], not "ab".
template <>
struct Form<std::u32string> : ListForm<std::u32string> {
};

template <class T>
struct Form<OrderedMap<T>> {
    static Json Write(const OrderedMap<T>& map)
    {
        ObjectWriter object(map.size());
        for (const auto& [key, value] : map)
            object.Add(key, Serializer::Write(value));
        return object.Finish();
    }
    static OrderedMap<T> Read(const Json& json)
    {
        OrderedMap<T> map;
        for (const auto& [key, value] : MembersOf(json))
            if (!value.is_null())
                map[key] = Serializer::Read<T>(value);
        return map;
    }
};

// JSON keys are text, so index 12 is stored under "12". The entries are written in rising numeric
// order, 2 before 10.
template <class T>
struct Form<std::map<int, T>> {
    static Json Write(const std::map<int, T>& map)
    {
        ObjectWriter object(map.size());
        for (const auto& [index, value] : map)
            object.Add(std::to_string(index), Serializer::Write(value));
        return object.Finish();
    }
    static std::map<int, T> Read(const Json& json)
    {
        std::map<int, T> map;
        for (const auto& [key, value] : MembersOf(json))
            if (!value.is_null())
                map[ParseNumber<int>(key).value()] = Serializer::Read<T>(value);
        return map;
    }
};

template <>
struct Form<LooseMap> {
    static Json Write(const LooseMap& map) { return *map; }
    static LooseMap Read(const Json& json) { return LooseMap(json); }
};

} // namespace pennaro::Serializer
