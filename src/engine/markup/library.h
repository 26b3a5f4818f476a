#pragma once

#include "engine/markup/element.h"

/// The scene files and the theme, each read once and kept with its styles and included templates filled in.
namespace pennaro::MarkupLibrary {

bool Contains(std::string_view path);

/// The root element of the file at a resource path.
const Element& Template(std::string_view path);

/// The theme's entry of that kind ("Color", "Style", "Material") and name, or null.
const Element* ThemeEntry(std::string_view tag, std::string_view name);

} // namespace pennaro::MarkupLibrary
