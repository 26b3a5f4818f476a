#pragma once

#include <functional>

namespace pennaro {

class OffscreenCanvas;

/// Plays frames until the canvas has drawn every picture sharp. Pictures made on another thread take real time,
/// however fast the frames come, so this waits a little between frames, and fails the test after a long while.
void FrameUntilSharp(const OffscreenCanvas& canvas, const std::function<void()>& frame);

} // namespace pennaro
