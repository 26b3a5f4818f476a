/*
 * Plays frames until the painter has nothing left to sharpen, for at most ten seconds of real
 * time.
 */
#include "support/until_sharp.h"

#include "engine/draw/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace pennaro {

void FrameUntilSharp(const OffscreenCanvas& canvas, const std::function<void()>& frame)
{
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 10s;
    for (frame(); canvas.UsedPainter().CanSharpen(); frame()) {
        // A failed ASSERT returns from this function alone; the caller carries on.
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "a picture never arrived";
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace pennaro
