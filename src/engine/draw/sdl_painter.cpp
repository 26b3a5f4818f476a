#include "engine/draw/sdl_painter.h"

#include "engine/core/fingerprint.h"
#include "engine/draw/changed_area.h"
#include "engine/draw/picture_worker.h"
#include "engine/draw/quad.h"
#include "engine/draw/sdl_color.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"

#include <SDL_render.h>
#include <SDL_timer.h>

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace pennaro {
namespace {

/// The texture budget, as a number of pictures that fill the screen. The menu, a question and the wheel, between
/// which a player goes, take 5.7 together.
constexpr float kScreensOfTextures = 8;
/// What every GPU can hold. Larger artwork is stretched from this.
constexpr float kLongestTextureSide = 4096;
/// How far a stretched or turned texture may reach beyond its rounded box.
constexpr int kWarpReach = 2;
/// When a frame has spent so long on new textures, what is still to appear waits for the next one.
constexpr double kSecondsForTextures = 0.004;
/// What a pixel of a new texture is expected to cost is the dearest one lately: each texture forgets some of it.
constexpr double kRememberedCost = 0.75;

double Stopwatch()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int Nearest(float position)
{
    // Layouts put many edges exactly between two pixels, where the least noise would tip them either way.
    return static_cast<int>(std::floor(position + 0.51f));
}

SDL_Rect NearestPixels(const Rect& rect)
{
    const SDL_Point corner{Nearest(rect.min.x), Nearest(rect.min.y)};
    return {corner.x, corner.y, Nearest(rect.max.x) - corner.x, Nearest(rect.max.y) - corner.y};
}

int WholePixels(float length)
{
    return std::max(1, Nearest(length));
}

SDL_Point TextureSize(Vec2 size)
{
    return {WholePixels(std::min(size.x, kLongestTextureSide)), WholePixels(std::min(size.y, kLongestTextureSide))};
}

std::uint64_t TextureKey(const Artwork& artwork, Vec2 size, Color tint)
{
    const auto [width, height] = TextureSize(size);
    return Fingerprint(artwork.key, width, height, std::bit_cast<std::uint32_t>(ToSdl(tint)));
}

SDL_RendererFlip Flip(const Quad& quad)
{
    return static_cast<SDL_RendererFlip>((quad.mirroredAcross ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                         (quad.mirroredDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
}

/// The size is rounded apart from the position, so that a moving widget keeps its texture.
SDL_Rect PixelsOf(const Quad& quad)
{
    const Vec2 corner = quad.reach.Centre() - quad.size / 2;
    return {Nearest(corner.x), Nearest(corner.y), WholePixels(quad.size.x), WholePixels(quad.size.y)};
}

bool IsOneToOne(SDL_Texture& texture, const Quad& quad)
{
    SDL_Point size{};
    SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
    return !quad.IsTurned() && Flip(quad) == SDL_FLIP_NONE && size.x == WholePixels(quad.size.x) &&
           size.y == WholePixels(quad.size.y);
}

SDL_Rect Grown(const SDL_Rect& rect, int by)
{
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

Picture WhitePicture(int width, int height)
{
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFFFFFFFF)};
}

} // namespace

/// A copy of a texture, or without one a fill, as it is to be drawn at the end of the frame.
struct SdlPainter::Step {
    const Texture* texture;
    Quad quad;
    /// The modulation of a copy, the colour of a fill.
    Color color;
    SDL_Rect clip;
    DrawnStep drawn;
};

struct SdlPainter::Steps {
    std::vector<Step> now;
    /// Those of the last frame, which the screen still shows.
    std::vector<DrawnStep> shown;
    /// The pixels that the last frame drew.
    std::vector<SDL_Rect> changed;
};

SdlPainter::SdlPainter(SDL_Renderer& renderer, Use use, SDL_Surface* offscreen)
    : renderer(renderer), offscreen(offscreen), use(use), textures(renderer), steps(std::make_unique<Steps>())
{
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::PrepareElsewhere()
{
    PrepareDecoders();
    worker = std::make_unique<PictureWorker>();
}

void SdlPainter::DrawFrame(Engine& engine)
{
    BeginFrame(engine.Display());
    engine.Draw(*this);
    EndFrame();
    if (CanSharpen())
        engine.MarkChanged();
}

void SdlPainter::BeginFrame(const Screen& screen)
{
    const Vec2 pixelSize = screen.PixelSize();
    BeginFrame(pixelSize, Transform::From({0, pixelSize.y}, {1, -1}, 0) * screen.CanvasToScreen());
}

void SdlPainter::BeginFrame(Vec2 pixelSize, const Transform& toPixels)
{
    // A new size changes every texture, and a window that is being resized must not flicker.
    const bool mustBeWhole = use == Use::still || screenSize != pixelSize;
    secondsLeft = mustBeWhole ? std::numeric_limits<double>::infinity() : kSecondsForTextures;
    screenSize = pixelSize;
    canvasToPixels = toPixels;
    isUnfinished = false;
    hasMadeTextures = false;
    blender = SoftwareBlender::For(renderer, offscreen);
    // Pixels drawn in software stay where they are from one frame to the next.
    drawsPart = blender && !mustBeWhole && !std::exchange(isExposed, false);
}

void SdlPainter::EndFrame()
{
    DrawSteps();
    if (worker)
        worker->EndFrame();
    SDL_RenderFlush(&renderer);
    textures.EndFrame(static_cast<std::size_t>(screenSize.x * screenSize.y * kScreensOfTextures) * 4);
    drawnBefore.swap(drawnNow);
    drawnNow.clear();
    std::ranges::sort(drawnBefore);
}

void SdlPainter::Draw(const Artwork& artwork, const Rect& area, const Placement& placement)
{
    const Quad quad(area, canvasToPixels * placement.transform);
    const Color tint = placement.tint;
    if (tint.a <= 0 || area.IsEmpty())
        return;
    const SDL_Rect clip = ClipFor(quad, placement);
    if (SDL_RectEmpty(&clip))
        return;
    const Vec2 unscaledSize = area.Size() * canvasToPixels.xAxis.x;
    const std::uint64_t look = Fingerprint(artwork.key, quad.size.x, quad.size.y, tint.r, tint.g, tint.b, tint.a);
    const Texture* sharp = textures.Find(TextureKey(artwork, quad.size, tint));
    const bool isPressed = !sharp && !CanAfford(quad.size);
    const bool hasStandIn = isPressed && textures.Find(TextureKey(artwork, unscaledSize, kWhite));
    if (isPressed && !hasStandIn && !WasDrawn(artwork.key)) {
        isUnfinished = true;
        return;
    }
    drawnNow.insert(drawnNow.end(), {artwork.key, look});

    const bool wantsSharp =
        !sharp && !hasStandIn && IsAtRest(artwork, look, (quad.size - unscaledSize).Length() < 0.1f);
    if (const Texture* made = sharp ? sharp : wantsSharp ? TextureOf(artwork, quad.size, tint) : nullptr) {
        Record(made, quad, kWhite, clip);
        return;
    }
    // Until the texture of this look is ready, one of its unscaled size is stretched and tinted, if there is one.
    isUnfinished = true;
    const Texture* standIn = wantsSharp ? textures.Find(TextureKey(artwork, unscaledSize, kWhite))
                                        : TextureOf(artwork, unscaledSize, kWhite);
    if (standIn)
        Record(standIn, quad, tint, clip);
}

bool SdlPainter::Prepare(const Artwork& artwork, const Rect& area, const Placement& placement)
{
    const Vec2 size = Quad(area, canvasToPixels * placement.transform).size;
    if (textures.Find(TextureKey(artwork, size, placement.tint)))
        return true;
    if (use == Use::still)
        return false;
    const bool isReady = CanAfford(size) && TextureOf(artwork, size, placement.tint);
    // Frames go on until it is ready.
    isUnfinished = isUnfinished || !isReady;
    return isReady;
}

std::pair<int, int> SdlPainter::TexturePixels(const Rect& area, const Transform& toPixels)
{
    const auto [width, height] = TextureSize(Quad(area, toPixels).size);
    return {width, height};
}

void SdlPainter::Fill(Color color, const Rect& area, const Placement& placement)
{
    const Quad quad(area, canvasToPixels * placement.transform);
    const Color shown = color * placement.tint;
    if (ToSdl(shown).a == 0 || area.IsEmpty())
        return;
    const SDL_Rect clip = ClipFor(quad, placement);
    if (SDL_RectEmpty(&clip))
        return;
    Record(quad.IsTurned() ? TextureOf({.render = WhitePicture}, quad.size, kWhite) : nullptr, quad, shown, clip);
}

void SdlPainter::Record(const Texture* texture, const Quad& quad, Color color, const SDL_Rect& clip)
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
    steps->now.push_back({texture, quad, color, clip, {look, bounds}});
}

void SdlPainter::DrawSteps()
{
    std::vector<DrawnStep> drawn(steps->now.size());
    std::ranges::transform(steps->now, drawn.begin(), &Step::drawn);
    const SDL_Rect whole{0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
    steps->changed = drawsPart ? ChangedArea(steps->shown, drawn) : std::vector{whole};
    for (SDL_Rect& rect : steps->changed) {
        SDL_IntersectRect(&rect, &whole, &rect);
        ClearUnder(rect);
        for (const Step& step : steps->now)
            if (SDL_HasIntersection(&step.drawn.bounds, &rect))
                Replay(step, rect);
    }
    steps->shown = std::move(drawn);
    steps->now.clear();
}

void SdlPainter::ShowChanges(SDL_Window& window) const
{
    if (!steps->changed.empty())
        SDL_UpdateWindowSurfaceRects(&window, steps->changed.data(), static_cast<int>(steps->changed.size()));
}

void SdlPainter::Replay(const Step& step, const SDL_Rect& area)
{
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&step.clip, &area, &clip))
        return;
    SDL_RenderSetClipRect(&renderer, &clip);
    if (step.texture)
        Copy(*step.texture, step.quad, step.color);
    else
        FillNow(step.quad, step.color);
}

void SdlPainter::ClearUnder(const SDL_Rect& area)
{
    const auto first = std::ranges::find_if(
        steps->now, [&area](const Step& step) { return SDL_HasIntersection(&step.drawn.bounds, &area); });
    if (first != steps->now.end() && Contains(first->clip, area) && Contains(OpaquePart(*first), area))
        return;
    SDL_RenderSetClipRect(&renderer, &area);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer, &area);
}

void SdlPainter::FillNow(const Quad& quad, Color color)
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

SDL_Rect SdlPainter::ClipFor(const Quad& quad, const Placement& placement) const
{
    const bool hasExtent = quad.size.x > 0 && quad.size.y > 0;
    const Rect clip = canvasToPixels.Apply(placement.clip);
    if (!hasExtent || placement.clip.IsEmpty() || clip.Intersection(quad.reach).IsEmpty())
        return {};
    return NearestPixels(clip);
}

bool SdlPainter::WasDrawn(std::uint64_t keyOrLook) const
{
    return std::ranges::binary_search(drawnBefore, keyOrLook);
}

bool SdlPainter::IsAtRest(const Artwork& artwork, std::uint64_t look, bool isUnscaled) const
{
    // What has only just appeared is taken to be at rest, unless it is scaled: then it is most likely popping in.
    return use == Use::still || WasDrawn(look) || (isUnscaled && !WasDrawn(artwork.key));
}

const SdlPainter::Texture* SdlPainter::TextureOf(const Artwork& artwork, Vec2 size, Color tint)
{
    const std::uint64_t key = TextureKey(artwork, size, tint);
    if (const Texture* known = textures.Find(key))
        return known;
    const auto [width, height] = TextureSize(size);
    std::optional<Picture> picture;
    if (worker && artwork.renderAnywhere && use == Use::animation) {
        picture = worker->Want(key, [&] { return artwork.renderAnywhere(width, height); });
        if (!picture)
            return nullptr;
    }
    const double start = Stopwatch();
    const Texture& made = textures.Add(key, picture ? std::move(*picture) : artwork.render(width, height), tint);
    const double spent = Stopwatch() - start;
    secondsLeft -= spent;
    hasMadeTextures = true;
    secondsPerPixel = std::max(spent / (width * height), secondsPerPixel * kRememberedCost);
    return &made;
}

bool SdlPainter::CanAfford(Vec2 size) const
{
    // The first texture of a frame is always made, however dear, so that every picture arrives at last.
    const auto [width, height] = TextureSize(size);
    return !hasMadeTextures || secondsLeft >= secondsPerPixel * width * height;
}

void SdlPainter::Copy(const Texture& texture, const Quad& quad, Color modulation)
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

SDL_Rect SdlPainter::OpaquePart(const Step& step)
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
