#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/quad.h"

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace pennaro {

/// What each draw of a frame worked out, for the next frame: most of its draws ask in turn exactly what the last
/// frame's did, and need not work it out again.
class RepeatedDraws {
public:
    /// All that a draw's answer depends on, apart from what a frame is drawn on.
    struct Asked {
        std::uint64_t artwork = 0;
        Rect area;
        Transform transform;
        Color tint;
        Rect clip;
    };
    /// Where a texture of the artwork at rest lands.
    struct Worked {
        std::uint64_t texture = 0;
        std::uint64_t look = 0;
        Quad quad;
        SDL_Rect clip{};
    };

    /// Takes the next draw's turn. What the last frame's draw in the same turn worked out, if it asked the same.
    const Worked* Find(const Asked& asked);
    /// Keeps what the draw of this turn worked out, or that it worked out nothing to keep.
    void Keep(const Worked& worked) { draws[turn - 1].worked = worked; }
    void KeepNothing() { draws[turn - 1].worked.reset(); }
    void EndFrame();
    /// Forgets every draw, once what frames are drawn on changes.
    void Forget()
    {
        draws.clear();
        turn = 0;
    }

private:
    struct Draw {
        Asked asked;
        std::optional<Worked> worked;
    };

    /// This frame's draws up to its turn, and the last frame's after it.
    std::vector<Draw> draws;
    std::size_t turn = 0;
};

} // namespace pennaro
