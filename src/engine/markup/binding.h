#pragma once

#include "engine/markup/values.h"
#include "engine/scene/node.h"

#include <initializer_list>

namespace pennaro {

struct Element;

/// Hands the attributes of one element, and the widgets below its node, to the components being made from it.
class Binding {
public:
    Binding(const Element& element, Node& node);

    const Element& element;
    Node& node;

    bool Has(std::string_view attribute) const;

    template <class T>
    T Value(std::string_view attribute)
    {
        T value{};
        if (!ReadValue(Text(attribute), value))
            FailOnValue(attribute);
        return value;
    }

    template <class T>
    T Value(std::string_view attribute, T fallback)
    {
        return Has(attribute) ? Value<T>(attribute) : std::move(fallback);
    }

    /// One of some named values; the first when the attribute is absent.
    template <class T>
    T Choice(std::string_view attribute, std::initializer_list<std::pair<std::string_view, T>> choices)
    {
        const std::string_view chosen = Has(attribute) ? Text(attribute) : choices.begin()->first;
        for (const auto& [name, value] : choices)
            if (name == chosen)
                return value;
        FailOnValue(attribute);
    }

    /// The node at a path below this one (the empty path is this one), or its component of that type.
    template <class T>
    Handle<T> Widget(std::string_view path) const
    {
        if constexpr (std::same_as<T, Node>)
            return Descendant(path);
        else if (T* component = Descendant(path).Get<T>())
            return component;
        FailOnWidget(path, "is another kind of widget");
    }

    /// Fails on an attribute that nobody asked for, which is how a mistyped one is found.
    void RefuseUnread() const;
    [[noreturn]] void FailOnValue(std::string_view attribute) const;

private:
    std::string_view Text(std::string_view attribute);
    Node& Descendant(std::string_view path) const;
    [[noreturn]] void FailOnWidget(std::string_view path, std::string_view problem) const;

    std::vector<bool> read;
};

} // namespace pennaro
