#pragma once

#include "engine/draw/painter.h"
#include "engine/text/material.h"
#include "engine/text/text_layout.h"

namespace pennaro {

/// A laid-out text as one piece of artwork.
struct Lettering {
    Artwork artwork;
    /// In the layout's coordinates; empty when there is nothing to see.
    Rect area;
};

/// The letters are white unless the material has a colour.
Lettering MakeLettering(const TextLayout& layout, const Material& material);

} // namespace pennaro
