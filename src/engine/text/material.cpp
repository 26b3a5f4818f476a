/*
 * Turns the name of a theme entry into a filled-in look for text. An unknown name makes the read
 * return false, while an attribute that cannot be read is reported through the entry that holds
 * it.
 */
#include "engine/text/material.h"

#include "engine/core/strings.h"
#include "engine/markup/library.h"
#include "engine/markup/values.h"

namespace pennaro {
namespace {

/// A colour, followed by a measure of so many numbers.
template <class Measure>
bool ReadEffect(std::string_view text, Color& color, Measure& measure, std::size_t numbers)
{
    const auto words = Words(text);
    if (words.size() <= numbers)
        return false;
    // This subtraction needs words that are views into the text itself. For the shadow "ink 0.4 0
    // -4" the split falls at 8, so the colour gets "ink 0.4 " and the offset "0 -4".
    const auto split = static_cast<std::size_t>(words[words.size() - numbers].data() - text.data());
    return ReadValue(text.substr(0, split), color) && ReadValue(text.substr(split), measure);
}

bool ReadAttribute(const Element::Attribute& attribute, Material& material)
{
    if (attribute.name == "color")
        return ReadValue(attribute.value, material.color.emplace());
    if (attribute.name == "outline")
        return ReadEffect(attribute.value, material.outlineColor, material.outlineWidth, 1);
    if (attribute.name == "shadow")
        return ReadEffect(attribute.value, material.shadowColor, material.shadowOffset, 2);
    // The name was already used to find the entry, so it is accepted here without being read.
    return attribute.name == "name";
}

} // namespace

bool ReadValue(std::string_view text, Material& value)
{
    const Element* entry = MarkupLibrary::ThemeEntry("Material", text);
    if (!entry)
        return false;
    // Attributes left out of the entry must fall back to their defaults, not keep what the caller
    // had.
    value = {};
    for (const Element::Attribute& attribute : entry->attributes)
        if (!ReadAttribute(attribute, value))
            entry->Fail("has the unknown or unreadable attribute \"" + attribute.name + "\"");
    return true;
}

} // namespace pennaro
