/*
 * Reads scene files on first use, expands them and keeps the result by path. Expanding works from
 * the children upwards: styles from the theme are merged into an element first, then a Use element
 * takes over the root of the template it names. Templates can include templates and styles can
 * have styles, so these functions call each other recursively. The theme is kept as it was read,
 * and a style is expanded in a copy at each use.
 */
#include "engine/markup/library.h"

#include "engine/core/process_state.h"
#include "engine/core/strings.h"
#include "engine/resources/asset_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace pennaro::MarkupLibrary {
namespace {

ProcessState<std::map<std::string, Element, std::less<>>> templates;
ProcessState<std::optional<Element>> theme;

std::string FileName(std::string_view path)
{
    return fmt::format("{}.xml", path);
}

Element Read(std::string_view path)
{
    const auto text = AssetFiles::Read(FileName(path));
    if (!text)
        throw MarkupError(fmt::format("{}: there is no such file", FileName(path)));
    return ParseMarkup(*text, FileName(path));
}

std::string TakeAttribute(Element& element, std::string_view name)
{
    const Element::Attribute* attribute = element.FindAttribute(name);
    // The value is copied out before the erase, which invalidates the pointer.
    std::string value = attribute ? attribute->value : "";
    std::erase_if(element.attributes, [name](const Element::Attribute& each) { return each.name == name; });
    return value;
}

/// The element's own attributes win; the inherited children come before its own.
void Inherit(Element& element, const Element& base)
{
    for (const Element::Attribute& attribute : base.attributes)
        if (!element.FindAttribute(attribute.name))
            element.attributes.push_back(attribute);
    element.children.insert(element.children.begin(), base.children.begin(), base.children.end());
}

void Expand(Element& element);

void ApplyStyles(Element& element)
{
    const std::string names = TakeAttribute(element, "style");
    auto styles = Words(names);
    // Of several styles the last one wins, so it is inherited first.
    std::ranges::reverse(styles);
    // For style="a b", b is inherited first and a only fills in what is still absent, so b wins.
    // As inherited children go to the front, the final order is those of a, those of b, then the
    // element's own.
    for (const std::string_view name : styles) {
        const Element* entry = ThemeEntry("Style", name);
        if (!entry)
            element.Fail(fmt::format("has the unknown style \"{}\"", name));
        Element style = *entry;
        // Without this the style's name would be inherited as the name of the node.
        TakeAttribute(style, "name");
        Expand(style);
        Inherit(element, style);
    }
}

void IncludeTemplate(Element& element)
{
    const std::string path = TakeAttribute(element, "template");
    if (!Contains(path))
        element.Fail(fmt::format("names the missing template \"{}\"", path));
    const Element& included = Template(path);
    // The Use tag gives way to the included root's tag, and the source names both places so that
    // an error can be traced to either.
    element.tag = included.tag;
    element.source = fmt::format("{} (used at {})", included.source, element.source);
    Inherit(element, included);
}

void Expand(Element& element)
{
    // Children come first because those inherited below have already been expanded in their style
    // or template.
    for (Element& child : element.children)
        Expand(child);
    // Styles come before the template, so what a style sets on a Use element wins over the
    // template's own attributes.
    ApplyStyles(element);
    if (element.tag == "Use")
        IncludeTemplate(element);
}

} // namespace

bool Contains(std::string_view path)
{
    return templates->contains(path) || AssetFiles::Find(FileName(path));
}

const Element& Template(std::string_view path)
{
    if (const auto known = templates->find(path); known != templates->end())
        return known->second;
    Element element = Read(path);
    Expand(element);
    // Stored only once fully expanded, so a file that fails with an error leaves no entry behind.
    return templates->emplace(path, std::move(element)).first->second;
}

const Element* ThemeEntry(std::string_view tag, std::string_view name)
{
    std::optional<Element>& loaded = *theme;
    if (!loaded)
        loaded = Read("theme");
    for (const Element& entry : loaded->children) {
        const Element::Attribute* entryName = entry.tag == tag ? entry.FindAttribute("name") : nullptr;
        if (entryName && entryName->value == name)
            return &entry;
    }
    return nullptr;
}

} // namespace pennaro::MarkupLibrary
