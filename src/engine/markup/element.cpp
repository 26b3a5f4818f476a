/*
 * Parses XML text into a tree of Element values that no longer depends on the parser's document.
 * Each element records its file and line while the tree is built, so errors found much later can
 * still say where they come from.
 */
#include "engine/markup/element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace pennaro {
namespace {

/// Turns offsets into lines. They are asked for in rising order, so the text is counted through only once.
class SourceNames {
public:
    SourceNames(std::string_view text, std::string_view fileName) : text(text), fileName(fileName) {}

    std::string At(std::ptrdiff_t offset)
    {
        const std::ptrdiff_t end = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + end, '\n');
        counted = end;
        return fmt::format("{}:{}", fileName, line);
    }

private:
    std::string_view text;
    std::string_view fileName;
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
};

Element Convert(const pugi::xml_node& xml, SourceNames& sources)
{
    Element element{xml.name(), sources.At(xml.offset_debug()), {}, {}};
    for (const pugi::xml_attribute& attribute : xml.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    // An element's own offset is looked up before those of its children, which keeps the offsets
    // rising.
    for (const pugi::xml_node& child : xml.children())
        element.children.push_back(Convert(child, sources));
    return element;
}

} // namespace

const Element::Attribute* Element::FindAttribute(std::string_view name) const
{
    // Gives the first match. The pointer leads into the vector, so adding or erasing attributes
    // invalidates it.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void Element::Fail(std::string_view problem) const
{
    throw MarkupError(fmt::format("{}: <{}> {}", source, tag, problem));
}

Element ParseMarkup(std::string_view text, std::string_view fileName)
{
    SourceNames sources(text, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw MarkupError(fmt::format("{}: {}", sources.At(result.offset), result.description()));
    return Convert(document.document_element(), sources);
}

} // namespace pennaro
