#pragma once

#include "engine/resources/picture.h"

namespace pennaro {

/// Decodes a PNG of the kind that the game's own pictures are, 8-bit RGBA and not interlaced, straight into a picture,
/// as SDL would but without its surfaces; none for a PNG of any other kind, or that cannot be read.
std::optional<Picture> DecodePlainPng(std::string_view bytes);

} // namespace pennaro
