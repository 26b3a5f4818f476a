#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <optional>
#include <string_view>

namespace pennaro {

/// A look for text, kept in the theme. Each attribute is optional, and lengths are in canvas units:
///
///     <Material name="title" color="white" outline="ink 4" shadow="ink 0.4 0 -4"/>
struct Material {
    /// Replaces the text's own.
    std::optional<Color> color;
    Color outlineColor = kClear;
    float outlineWidth = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset;

    bool operator==(const Material&) const = default;
};

/// The name of one of the theme's materials.
bool ReadValue(std::string_view text, Material& value);

} // namespace pennaro
