/*
 * Looks up the attributes and descendant nodes that a component asks for, marks each attribute as
 * it is read, and turns a failure into an error that names the element's place in the markup.
 */
#include "engine/markup/binding.h"

#include "engine/markup/element.h"

#include <fmt/core.h>

namespace pennaro {

Binding::Binding(const Element& element, Node& node) : element(element), node(node), read(element.attributes.size()) {}

bool Binding::Has(std::string_view attribute) const
{
    return element.FindAttribute(attribute) != nullptr;
}

std::string_view Binding::Text(std::string_view attribute)
{
    const Element::Attribute* found = element.FindAttribute(attribute);
    if (!found)
        element.Fail(fmt::format("lacks the attribute \"{}\"", attribute));
    // The attribute's position in the vector is also the index of its flag, so the element's
    // attributes must not change while a binding is in use.
    read[static_cast<std::size_t>(found - element.attributes.data())] = true;
    return found->value;
}

Node& Binding::Descendant(std::string_view path) const
{
    Node* found = path.empty() ? &node : node.Find(path);
    if (!found)
        FailOnWidget(path, "is not there");
    return *found;
}

void Binding::RefuseUnread() const
{
    // Of two attributes with the same name only the first can be found, so the second stays unread
    // and fails here.
    for (std::size_t index = 0; index < read.size(); ++index)
        if (!read[index])
            element.Fail(fmt::format("has the unknown attribute \"{}\"", element.attributes[index].name));
}

void Binding::FailOnValue(std::string_view attribute) const
{
    element.Fail(fmt::format("cannot use {}=\"{}\"", attribute, element.FindAttribute(attribute)->value));
}

void Binding::FailOnWidget(std::string_view path, std::string_view problem) const
{
    element.Fail(fmt::format("needs \"{}\", which {}", path.empty() ? node.Name() : path, problem));
}

} // namespace pennaro
