#pragma once

#include "engine/draw/frame_steps.h"
#include "engine/scene/placement.h"

#include <optional>
#include <span>
#include <vector>

namespace pennaro {

/// What each node of the last frame drew, so that one that has not changed since but where it lies, as a row of a
/// scrolled list has, can be drawn again from it: without asking its components, finding its textures or reading them.
class NodeDraws {
public:
    /// One draw of a node: of artwork at rest, or without it a fill.
    struct Draw {
        std::uint64_t artwork = 0;
        std::uint64_t look = 0;
        Rect area;
        FrameSteps::Form form;
        /// Where it landed, and within what clip in pixels.
        Quad quad;
        SDL_Rect clip{};
        /// A clip of its own, in the node's coordinates.
        std::optional<Rect> within;
    };
    /// What a node drew in the last frame.
    struct Drawn {
        std::span<const Draw> draws;
        /// It stands where it stood, and each draw lands where it landed.
        bool isInPlace = false;
        /// Its draws can be worked out again where it moves.
        bool isMovable = false;
    };

    /// Begins to keep what the node draws.
    void Begin(const WalkedNode& node, const Placement& placement);
    /// Keeps a draw of the node. One asked with another transform or clip than the node's own, or than that narrowed
    /// by the draw's own clip, cannot be worked out again where the node moves, and neither can the node.
    void Keep(const Draw& draw, const Placement& asked);
    /// The node drew what cannot be drawn again from what is kept.
    void Spoil() { isSpoilt = true; }
    /// The node drew what can be drawn again from what is kept only where it stands: nothing of what lay out of sight,
    /// which it would draw elsewhere.
    void PinDown() { isPinned = true; }
    void End(bool drawsAlike);
    /// What the node drew in the last frame, where it can be drawn again so at this placement.
    std::optional<Drawn> Before(const WalkedNode& node, const Placement& placement) const;
    void EndFrame();
    /// Drops what was kept, once what the frames are drawn on changes.
    void Forget();

private:
    /// What a node of a frame drew, and how it may be drawn again.
    struct Record {
        std::size_t first = 0;
        std::size_t end = 0;
        Color tint;
        bool isRepeatable = false;
        bool isMovable = false;
    };
    /// What the draws of the node being kept must ask to be kept.
    struct Open {
        std::size_t at = 0;
        Transform transform;
        Rect clip;
        Color tint;
    };

    /// By where their nodes lie in the walk, of this frame and the last.
    std::vector<Record> nodes;
    std::vector<Record> nodesBefore;
    std::vector<Draw> draws;
    std::vector<Draw> drawsBefore;
    std::uint64_t walk = 0;
    std::uint64_t walkBefore = 0;
    std::optional<Open> open;
    bool isSpoilt = false;
    bool isPinned = false;
};

} // namespace pennaro
