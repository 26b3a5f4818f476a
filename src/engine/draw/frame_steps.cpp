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
    for (SDL_Rect& rect : changed) {
        SDL_IntersectRect(&rect, &whole, &rect);
        ClearUnder(rect);
        for (const Step& step : now)
            if (SDL_HasIntersection(&step.drawn.bounds, &rect))
                Replay(step, rect);
    }
    shown = std::move(drawn);
    now.clear();
}

void FrameSteps::ShowChanges(SDL_Window& window) const
{
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(&window, changed.data(), static_cast<int>(changed.size()));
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
        blender->Warp(handle, quad, factors);
    } else if (blender && replaces) {
        blender->Replace(handle, target);
    } else if (blender) {
        blender->Copy(handle, target, factors);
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
