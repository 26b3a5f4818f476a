/*
 * Collects the steps of a frame and, when asked to draw a part, repaints only what differs from
 * the frame shown last. Record appends to `now` in painting order; Draw compares the looks with
 * the last frame's, repaints the changed rectangles by replaying the steps that reach them, and
 * makes this frame the shown one; ShowChanges then passes those rectangles to the window. With a
 * software blender, Draw can also reuse pixels kept from the unchanged first steps and move pixels
 * that only shifted. Steps point at their textures, which must therefore live until Draw returns.
 */
#include "engine/draw/frame_steps.h"

#include "engine/core/fingerprint.h"
#include "engine/draw/rect_pieces.h"
#include "engine/draw/sdl_color.h"
#include "engine/draw/software_blender.h"
#include "engine/draw/whole_pixels.h"

#include <SDL_render.h>
#include <SDL_video.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace pennaro {
namespace {

/// How far a stretched or turned texture may reach beyond its rounded box.
constexpr int kWarpReach = 2;

} // namespace

// Returns the form so that a caller can record it again elsewhere. The other overload takes
// isOneToOne from the form without testing it again, so reuse a form only with quads for which
// that answer holds.
FrameSteps::Form FrameSteps::Record(const Texture* texture, const Quad& quad, Color color, const SDL_Rect& clip)
{
    const Form form = texture
                          ? Form{texture, texture->key, color, IsOneToOne(*texture->handle, quad), texture->opaqueBoxes}
                          : Form{.color = color};
    Record(form, quad, clip);
    return form;
}

void FrameSteps::Record(const Form& form, const Quad& quad, const SDL_Rect& clip)
{
    const Texture* texture = form.texture;
    const SDL_Rect place = !texture          ? NearestPixels(quad.reach)
                           : form.isOneToOne ? PixelsOf(quad)
                                             : Grown(NearestPixels(quad.reach), kWarpReach);
    // The step can touch nothing outside this: a place of 50 by 50 at (10, 10) under a clip of 40
    // by 40 at (0, 0) leaves 30 by 30 at (10, 10).
    const SDL_Rect bounds = Intersection(place, clip);
    const auto colorBits = std::bit_cast<std::uint32_t>(ToSdl(form.color));
    // An upright fill or a copy pixel for pixel sets the same pixels wherever it lands; all else depends on more.
    const bool isRigid = !texture || form.isOneToOne;
    // Leaves out the position, so a step that only moved keeps its shape but gets another look. 0
    // stands for steps whose pixels depend on where exactly they land.
    const std::uint64_t shape = isRigid ? Fingerprint(form.textureKey, place.w, place.h, colorBits) : 0;
    const std::uint64_t look =
        isRigid ? Fingerprint(shape, place.x, place.y, clip.x, clip.y, clip.w, clip.h)
                : Fingerprint(form.textureKey, quad.reach.min.x, quad.reach.min.y, quad.reach.max.x, quad.reach.max.y,
                              quad.size.x, quad.size.y, quad.degrees, quad.mirroredAcross, quad.mirroredDown, colorBits,
                              clip.x, clip.y, clip.w, clip.h);
    // Only the alpha counts here: a tint changes the colours of a texture's opaque boxes but lets
    // nothing show through them.
    const bool isOpaque = isRigid && ToSdl(form.color).a == SDL_ALPHA_OPAQUE;
    const auto opaqueAt = [&place](const OpaqueBox& box) {
        return SDL_Rect{place.x + box.x, place.y + box.y, box.width, box.height};
    };
    const std::array<SDL_Rect, 2> opaque =
        !isOpaque ? std::array<SDL_Rect, 2>{}
        : texture ? std::array{opaqueAt(form.opaqueBoxes[0]), opaqueAt(form.opaqueBoxes[1])}
                  : std::array{place, SDL_Rect{}};
    now.push_back({texture, quad, form.color, form.isOneToOne, {shape, place, clip, opaque}, {look, bounds}});
}

void FrameSteps::Draw(Vec2 screenSize, const SoftwareBlender* softwareBlender, bool drawsPart)
{
    blender = softwareBlender;
    // Into the lists of the frame before last, which nothing shows any more, so that a frame grows none.
    std::vector<DrawnStep> drawn = std::exchange(spareDrawn, {});
    drawn.resize(now.size());
    std::ranges::transform(now, drawn.begin(), &Step::drawn);
    std::vector<PlacedStep> placed = std::exchange(sparePlaces, {});
    placed.resize(now.size());
    std::ranges::transform(now, placed.begin(), &Step::placed);
    const SDL_Rect whole{0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
    if (drawsPart)
        ChangedArea(shown, drawn, changed);
    else
        changed.assign(1, whole);
    for (SDL_Rect& rect : changed)
        SDL_IntersectRect(&rect, &whole, &rect);
    // Counts the leading steps that look the same in both frames: looks A, B, C after A, B, D give
    // 2. What these steps paint can be kept and reused.
    const auto stillSteps = static_cast<std::size_t>(
        std::ranges::mismatch(drawn, shown, {}, &DrawnStep::look, &DrawnStep::look).in1 - drawn.begin());
    moved.areas.clear();
    if (drawsPart && blender)
        FindMoved(placed, stillSteps, whole);
    if (moved.areas.empty()) {
        for (SDL_Rect& rect : changed)
            DrawArea(rect, stillSteps);
    } else {
        movedAreas.resize(moved.areas.size());
        std::ranges::transform(moved.areas, movedAreas.begin(), &MovedPixels::Area::pixels);
        // Must come before any drawing, because it moves pixels of the last frame, which drawing
        // would overwrite.
        blender->Move(movedAreas, moved.by);
        for (const SDL_Rect& rect : changed)
            DrawAround(rect, stillSteps);
    }
    // This frame's lists become the shown ones, and the formerly shown ones become spares for the
    // next call. Clearing `now` lets the next frame record from the start.
    spareDrawn = std::exchange(shown, std::move(drawn));
    sparePlaces = std::exchange(shownPlaces, std::move(placed));
    now.clear();
}

// Uses the rectangles as Draw left them, including those that DrawArea has enlarged, so call it
// after Draw.
void FrameSteps::ShowChanges(SDL_Window& window) const
{
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(&window, changed.data(), static_cast<int>(changed.size()));
}

// Repaints one changed rectangle, from the kept pixels if they serve, otherwise from the first
// step on. It may enlarge `area`, which is an element of `changed`, so that the window is updated
// for all that was repainted.
void FrameSteps::DrawArea(SDL_Rect& area, std::size_t stillSteps)
{
    // True only with a blender, so the branch can use it without a test of its own.
    if (KeptServes(area, stillSteps)) {
        blender->PutBack(kept.pixels, kept.area, area);
        Replay(kept.steps, now.size(), area);
        return;
    }
    // Keeping pays only if some steps stay the same and others are painted over them.
    const bool keeps = blender && stillSteps > 0 && stillSteps < now.size();
    // The kept area grows to hold all that moves over the same steps, as a turning square's reach does.
    if (keeps && kept.steps == stillSteps && IsKeptAsItLooks())
        SDL_UnionRect(&kept.area, &area, &area);
    ClearUnder(area);
    if (!keeps) {
        Replay(0, now.size(), area);
        return;
    }
    Replay(0, stillSteps, area);
    kept.area = area;
    kept.steps = stillSteps;
    kept.looks = LooksOf(stillSteps);
    // Read at this very point: the unchanged steps are painted, and the changing ones are not yet.
    blender->Pixels(area, kept.pixels);
    Replay(stillSteps, now.size(), area);
}

bool FrameSteps::IsKeptAsItLooks() const
{
    // Zero steps means that nothing is kept. The size is tested before LooksOf, which would
    // otherwise read past the end of `now`.
    return blender && kept.steps > 0 && kept.steps <= now.size() && LooksOf(kept.steps) == kept.looks;
}

bool FrameSteps::KeptServes(const SDL_Rect& area, std::size_t stillSteps) const
{
    // Pixels kept after fewer steps than are still would look right too, but the steps between
    // would be replayed in every frame.
    return kept.steps >= stillSteps && Contains(kept.area, area) && IsKeptAsItLooks();
}

void FrameSteps::FindMoved(std::span<const PlacedStep> placed, std::size_t stillSteps, const SDL_Rect& screen)
{
    // Where the kept pixels must be made again, the whole area is drawn, and moving pixels into it would be wasted.
    const bool isServed = stillSteps == 0 || std::ranges::all_of(changed, [&](const SDL_Rect& area) {
                              return KeptServes(area, stillSteps);
                          });
    // Leaves moved.areas empty, which makes Draw take the way through DrawArea.
    if (!isServed)
        return;
    FindMovedPixels(shownPlaces, placed, screen, moved);
    // Only pixels that are drawn again and shown may be moved.
    std::erase_if(moved.areas, [this](const MovedPixels::Area& area) {
        return std::ranges::none_of(changed, [&](const SDL_Rect& rect) { return Contains(rect, area.pixels); });
    });
}

// Repaints a changed rectangle after the blender has moved pixels within it: first the pieces
// outside the moved areas, from the background up, then on the moved areas only the steps from
// drawnOver on. It relies on FindMoved having checked that the kept pixels serve, if any steps are
// still.
void FrameSteps::DrawAround(const SDL_Rect& area, std::size_t stillSteps)
{
    pieces.assign(1, area);
    for (const MovedPixels::Area& each : moved.areas)
        if (Overlaps(each.pixels, area))
            CutOut(pieces, each.pixels);
    const bool usesKept = stillSteps > 0;
    FindStepsReaching(usesKept ? kept.steps : 0, area);
    for (const SDL_Rect& piece : pieces) {
        if (usesKept)
            blender->PutBack(kept.pixels, kept.area, piece);
        else
            ClearUnder(piece);
        for (const auto& [step, bounds] : reaching)
            if (Overlaps(bounds, piece))
                Replay(*step, piece);
    }
    for (const MovedPixels::Area& each : moved.areas) {
        if (const SDL_Rect over = Intersection(each.pixels, area); !SDL_RectEmpty(&over))
            Replay(each.drawnOver, now.size(), over);
    }
}

// Gathers the steps once for the whole area, so that each piece tests only these. The entries
// point into `now`, which must not change while they are in use.
void FrameSteps::FindStepsReaching(std::size_t first, const SDL_Rect& area)
{
    reaching.clear();
    for (std::size_t index = first; index < now.size(); ++index)
        if (const SDL_Rect bounds = Intersection(now[index].drawn.bounds, area); !SDL_RectEmpty(&bounds))
            reaching.push_back({&now[index], bounds});
}

void FrameSteps::Replay(std::size_t first, std::size_t end, const SDL_Rect& area)
{
    for (std::size_t index = first; index < end; ++index)
        if (Overlaps(now[index].drawn.bounds, area))
            Replay(now[index], area);
}

std::uint64_t FrameSteps::LooksOf(std::size_t steps) const
{
    std::uint64_t looks = 0;
    for (std::size_t index = 0; index < steps; ++index)
        looks = Fingerprint(looks, now[index].drawn.look);
    return looks;
}

// Narrows only the clip and leaves the quad whole, so that a texture is not stretched anew to fit
// the area.
void FrameSteps::Replay(const Step& step, const SDL_Rect& area)
{
    const SDL_Rect clip = Intersection(step.placed.clip, area);
    if (SDL_RectEmpty(&clip))
        return;
    if (step.texture)
        Copy(*step.texture, step.quad, step.color, step.isOneToOne, clip);
    else
        Fill(step.quad, step.color, clip);
}

// Blackens the area, unless the first step to reach it covers it completely and would hide the
// black anyway. That holds only if the caller then replays from the first step.
void FrameSteps::ClearUnder(const SDL_Rect& area)
{
    const auto first =
        std::ranges::find_if(now, [&area](const Step& step) { return Overlaps(step.drawn.bounds, area); });
    if (first != now.end() && Contains(first->placed.clip, area) && Contains(OpaquePart(*first), area))
        return;
    SDL_RenderSetClipRect(&renderer, &area);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer, &area);
}

void FrameSteps::Fill(const Quad& quad, Color color, const SDL_Rect& clip)
{
    const SDL_Color shown = ToSdl(color);
    const SDL_Rect pixels = NearestPixels(quad.reach);
    if (blender && shown.a != SDL_ALPHA_OPAQUE) {
        // The blender gets a single rectangle, so the clip is cut in beforehand.
        blender->Fill(shown, Intersection(pixels, clip));
        return;
    }
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_SetRenderDrawBlendMode(&renderer, shown.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, shown.r, shown.g, shown.b, shown.a);
    if (!SDL_RectEmpty(&pixels))
        SDL_RenderFillRect(&renderer, &pixels);
}

void FrameSteps::Copy(const Texture& texture, const Quad& quad, Color modulation, bool isOneToOne, const SDL_Rect& clip)
{
    SDL_Texture& handle = *texture.handle;
    const SDL_Color factors = ToSdl(modulation);
    const SDL_Rect target = PixelsOf(quad);
    // An opaque texture without tint hides what is below, so copying without blending gives the
    // same pixels.
    const bool replaces = texture.isOpaque && modulation == kWhite;
    // Comes before the test of `replaces`, because even an opaque texture may have to blend at its
    // edges once it is stretched or turned.
    if (blender && !isOneToOne) {
        blender->Warp(handle, texture.filledRadius, quad, factors, clip);
    } else if (blender && replaces) {
        blender->Replace(handle, target, clip);
    } else if (blender) {
        blender->Copy(handle, texture.rowRuns, target, factors, clip);
    } else {
        SDL_RenderSetClipRect(&renderer, &clip);
        // SDL remembers the blend mode and both factors on the texture, so each copy sets them
        // anew.
        SDL_SetTextureBlendMode(&handle, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(&handle, factors.r, factors.g, factors.b);
        SDL_SetTextureAlphaMod(&handle, factors.a);
        SDL_RenderCopyEx(&renderer, &handle, nullptr, &target, quad.degrees, nullptr, Flip(quad));
    }
}

// The pixels that the step surely hides, leaving its clip aside, which ClearUnder tests
// separately. An empty rectangle means that none are certain.
SDL_Rect FrameSteps::OpaquePart(const Step& step)
{
    if (!step.texture)
        return ToSdl(step.color).a == SDL_ALPHA_OPAQUE ? NearestPixels(step.quad.reach) : SDL_Rect{};
    if (!step.texture->isOpaque || step.color != kWhite || step.quad.IsTurned())
        return {};
    if (step.isOneToOne)
        return step.placed.place;
    // A stretched texture fades out over its outermost pixel.
    return Grown(NearestPixels(step.quad.reach), -1);
}

} // namespace pennaro
