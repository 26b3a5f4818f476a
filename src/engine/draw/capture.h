#pragma once

#include "engine/core/geometry.h"
#include "engine/resources/picture.h"

namespace pennaro {

/// The scene as it stands, at the screen's size. It needs no window.
Picture CaptureScreen();
/// The part of that within a rectangle of screen pixels (y up); what lies off the screen is left out.
Picture CaptureScreen(const Rect& screenPixels);

} // namespace pennaro
