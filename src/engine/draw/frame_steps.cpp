#include "engine/draw/frame_steps.h"

#include "engine/core/fingerprint.h"
#include "engine/draw/sdl_color.h"
#include "engine/draw/software_blender.h"
#include "engine/draw/whole_pixels.h"

#include <SDL_render.h>
#include <SDL_video.h>

#include <algorithm>
#include <bit>

namespace pennaro {
namespace {

/// How far a stretched or turned texture may reach beyond its rounded box.
constexpr int kWarpReach = 2;

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

} // namespace

void FrameSteps::Record(const Texture* texture, const Quad& quad, Color color, const SDL_Rect& clip)
{
    const SDL_Rect reach = !texture                             ? NearestPixels(quad.reach)
                           : IsOneToOne(*texture->handle, quad) ? PixelsOf(quad)
                                                                : Grown(NearestPixels(quad.reach), kWarpReach);
    SDL_Rect bounds{};
    SDL_IntersectRect(&reach, &clip, &bounds);
    const std::uint64_t look =
        Fingerprint(texture ? texture->key : 0, quad.reach.min.x, quad.reach.min.y, quad.reach.max.x, quad.reach.max.y,
                    quad.size.x, quad.size.y, quad.degrees, quad.mirroredAcross, quad.mirroredDown,
                    std::bit_cast<std::uint32_t>(ToSdl(color)), clip.x, clip.y, clip.w, clip.h);
    now.push_back({texture, quad, color, clip, {look, bounds}});
}

void FrameSteps::Draw(Vec2 screenSize, const SoftwareBlender* softwareBlender, bool drawsPart)
{
    blender = softwareBlender;
    std::vector<DrawnStep> drawn(now.size());
    std::ranges::transform(now, drawn.begin(), &Step::drawn);
    const SDL_Rect whole{0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
    changed = drawsPart ? ChangedArea(shown, drawn) : std::vector{whole};
    const auto stillSteps = static_cast<std::size_t>(
        std::ranges::mismatch(drawn, shown, {}, &DrawnStep::look, &DrawnStep::look).in1 - drawn.begin());
    for (SDL_Rect& rect : changed) {
        SDL_IntersectRect(&rect, &whole, &rect);
        DrawArea(rect, stillSteps);
    }
    shown = std::move(drawn);
    now.clear();
}

void FrameSteps::ShowChanges(SDL_Window& window) const
{
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(&window, changed.data(), static_cast<int>(changed.size()));
}

void FrameSteps::DrawArea(SDL_Rect& area, std::size_t stillSteps)
{
    const bool isKept = blender && kept.steps > 0 && kept.steps <= now.size() && LooksOf(kept.steps) == kept.looks;
    if (isKept && kept.steps >= stillSteps && Contains(kept.area, area)) {
        SDL_RenderSetClipRect(&renderer, &area);
        blender->PutBack(kept.pixels, kept.area, area);
        Replay(kept.steps, now.size(), area);
        return;
    }
    const bool keeps = blender && stillSteps > 0 && stillSteps < now.size();
    // The kept area grows to hold all that moves over the same steps, as a turning square's reach does.
    if (keeps && isKept && kept.steps == stillSteps)
        SDL_UnionRect(&kept.area, &area, &area);
    ClearUnder(area);
    if (!keeps) {
        Replay(0, now.size(), area);
        return;
    }
    Replay(0, stillSteps, area);
    SDL_RenderSetClipRect(&renderer, &area);
    kept = {area, stillSteps, LooksOf(stillSteps), blender->Pixels(area)};
    Replay(stillSteps, now.size(), area);
}

void FrameSteps::Replay(std::size_t first, std::size_t end, const SDL_Rect& area)
{
    for (std::size_t index = first; index < end; ++index)
        if (SDL_HasIntersection(&now[index].drawn.bounds, &area))
            Replay(now[index], area);
}

std::uint64_t FrameSteps::LooksOf(std::size_t steps) const
{
    std::uint64_t looks = 0;
    for (std::size_t index = 0; index < steps; ++index)
        looks = Fingerprint(looks, now[index].drawn.look);
    return looks;
}

void FrameSteps::Replay(const Step& step, const SDL_Rect& area)
{
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&step.clip, &area, &clip))
        return;
    SDL_RenderSetClipRect(&renderer, &clip);
    if (step.texture)
        Copy(*step.texture, step.quad, step.color);
    else
        Fill(step.quad, step.color);
}

void FrameSteps::ClearUnder(const SDL_Rect& area)
{
    const auto first =
        std::ranges::find_if(now, [&area](const Step& step) { return SDL_HasIntersection(&step.drawn.bounds, &area); });
    if (first != now.end() && Contains(first->clip, area) && Contains(OpaquePart(*first), area))
        return;
    SDL_RenderSetClipRect(&renderer, &area);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer, &area);
}

void FrameSteps::Fill(const Quad& quad, Color color)
{
    const SDL_Color shown = ToSdl(color);
    const SDL_Rect pixels = NearestPixels(quad.reach);
    if (blender && shown.a != SDL_ALPHA_OPAQUE) {
        blender->Fill(shown, pixels);
        return;
    }
    SDL_SetRenderDrawBlendMode(&renderer, shown.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, shown.r, shown.g, shown.b, shown.a);
    if (!SDL_RectEmpty(&pixels))
        SDL_RenderFillRect(&renderer, &pixels);
}

void FrameSteps::Copy(const Texture& texture, const Quad& quad, Color modulation)
{
    SDL_Texture& handle = *texture.handle;
    const SDL_Color factors = ToSdl(modulation);
    const SDL_Rect target = PixelsOf(quad);
    const bool replaces = texture.isOpaque && modulation == kWhite;
    if (blender && !IsOneToOne(handle, quad)) {
        blender->Warp(handle, texture.filledRadius, quad, factors);
    } else if (blender && replaces) {
        blender->Replace(handle, target);
    } else if (blender) {
        blender->Copy(handle, texture.opaqueRuns, target, factors);
    } else {
        SDL_SetTextureBlendMode(&handle, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(&handle, factors.r, factors.g, factors.b);
        SDL_SetTextureAlphaMod(&handle, factors.a);
        SDL_RenderCopyEx(&renderer, &handle, nullptr, &target, quad.degrees, nullptr, Flip(quad));
    }
}

SDL_Rect FrameSteps::OpaquePart(const Step& step)
{
    if (!step.texture)
        return ToSdl(step.color).a == SDL_ALPHA_OPAQUE ? NearestPixels(step.quad.reach) : SDL_Rect{};
    if (!step.texture->isOpaque || step.color != kWhite || step.quad.IsTurned())
        return {};
    if (IsOneToOne(*step.texture->handle, step.quad))
        return PixelsOf(step.quad);
    // A stretched texture fades out over its outermost pixel.
    return Grown(NearestPixels(step.quad.reach), -1);
}

} // namespace pennaro
