#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pennaro {

/// A handful of values by name, in the order they were put in, which is the order they are saved in.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}
    bool operator==(const OrderedMap&) const = default;

    /// Null when there is no such key.
    const Value* Find(std::string_view key) const
    {
        for (const auto& [name, value] : entries)
            if (name == key)
                return &value;
        return nullptr;
    }

    Value ValueOr(std::string_view key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](std::string_view key)
    {
        for (auto& [name, value] : entries)
            if (name == key)
                return value;
        return entries.emplace_back(key, Value()).second;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

/// One text for each language code.
using LanguageTexts = OrderedMap<std::string>;

} // namespace pennaro
