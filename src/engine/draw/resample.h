#pragma once

#include "engine/core/geometry.h"
#include "engine/resources/picture.h"

namespace pennaro {

/// Nine-slice borders in pixels: those of the source become those of the result, and the middle takes up the rest.
struct Slicing {
    Margins source;
    Margins result;
};

/// The picture at another size. It averages areas when shrinking and interpolates when enlarging, and weighs colours
/// by their alpha, so that edges get no dark fringe.
Picture Resample(const Picture& source, int width, int height, const Slicing& slicing = {});

} // namespace pennaro
