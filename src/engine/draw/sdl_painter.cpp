#include "engine/draw/sdl_painter.h"

#include "engine/core/fingerprint.h"
#include "engine/draw/frame_steps.h"
#include "engine/draw/node_draws.h"
#include "engine/draw/picture_worker.h"
#include "engine/draw/quad.h"
#include "engine/draw/repeated_draws.h"
#include "engine/draw/sdl_color.h"
#include "engine/draw/whole_pixels.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"

#include <SDL_render.h>
#include <SDL_timer.h>

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

namespace pennaro {
namespace {

/// The texture budget, as a number of pictures that fill the screen. The menu, a question and the wheel, between
/// which a player goes, take 5.7 together.
constexpr float kScreensOfTextures = 8;
/// What every GPU can hold. Larger artwork is stretched from this.
constexpr float kLongestTextureSide = 4096;
/// When a frame has spent so long on new textures, what is still to appear waits for the next one.
constexpr double kSecondsForTextures = 0.004;
/// What a pixel of a new texture is expected to cost is the dearest one lately: each texture forgets some of it.
constexpr double kRememberedCost = 0.75;

double Stopwatch()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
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

Picture WhitePicture(int width, int height)
{
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFFFFFFFF)};
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer, Use use, SDL_Surface* offscreen)
    : renderer(renderer), offscreen(offscreen), use(use), textures(renderer),
      steps(std::make_unique<FrameSteps>(renderer)), repeated(std::make_unique<RepeatedDraws>()),
      nodeDraws(std::make_unique<NodeDraws>())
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
    // Where a draw lands depends on these too.
    if (screenSize != pixelSize || std::memcmp(&canvasToPixels, &toPixels, sizeof(toPixels)) != 0) {
        repeated->Forget();
        nodeDraws->Forget();
    }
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
    steps->Draw(screenSize, blender ? &*blender : nullptr, drawsPart);
    if (worker)
        worker->EndFrame();
    SDL_RenderFlush(&renderer);
    textures.EndFrame(static_cast<std::size_t>(screenSize.x * screenSize.y * kScreensOfTextures) * 4);
    drawnBefore.swap(drawnNow);
    drawnNow.clear();
    isBeforeSorted = false;
    repeated->EndFrame();
    nodeDraws->EndFrame();
}

void SdlPainter::Draw(const Artwork& artwork, const Rect& area, const Placement& placement)
{
    if (DrawAsBefore(artwork, area, placement))
        return;
    const Quad quad(area, canvasToPixels * placement.transform);
    const Color tint = placement.tint;
    const SDL_Rect clip = ClipFor(quad, placement);
    if (tint.a <= 0 || area.IsEmpty())
        return;
    // What draws nothing here may well draw something where its node moves, and that is not kept.
    if (SDL_RectEmpty(&clip)) {
        nodeDraws->PinDown();
        return;
    }
    const Vec2 unscaledSize = area.Size() * canvasToPixels.xAxis.x;
    const std::uint64_t look = Fingerprint(artwork.key, quad.size.x, quad.size.y, tint.r, tint.g, tint.b, tint.a);
    const std::uint64_t sharpKey = TextureKey(artwork, quad.size, tint);
    const Texture* sharp = textures.Find(sharpKey);
    const bool isPressed = !sharp && !CanAfford(quad.size);
    const bool hasStandIn = isPressed && textures.Find(TextureKey(artwork, unscaledSize, kWhite));
    if (isPressed && !hasStandIn && !WasDrawn(artwork.key)) {
        isUnfinished = true;
        nodeDraws->Spoil();
        return;
    }
    drawnNow.insert(drawnNow.end(), {artwork.key, look});

    const bool wantsSharp =
        !sharp && !hasStandIn && IsAtRest(artwork, look, (quad.size - unscaledSize).Length() < 0.1f);
    if (const Texture* made = sharp ? sharp : wantsSharp ? TextureOf(artwork, quad.size, tint) : nullptr) {
        repeated->Keep({sharpKey, look, quad, clip});
        DrawSharp(*made, artwork.key, look, area, placement, quad, clip);
        return;
    }
    // Until the texture of this look is ready, one of its unscaled size is stretched and tinted, if there is one.
    isUnfinished = true;
    nodeDraws->Spoil();
    const Texture* standIn = wantsSharp ? textures.Find(TextureKey(artwork, unscaledSize, kWhite))
                                        : TextureOf(artwork, unscaledSize, kWhite);
    if (standIn)
        steps->Record(standIn, quad, tint, clip);
}

void SdlPainter::DrawWithin(const Artwork& artwork, const Rect& area, const Rect& ownClip, const Placement& placement)
{
    within = ownClip;
    Draw(artwork, area, ClippedWithin(placement, ownClip));
    within.reset();
}

bool SdlPainter::DrawAsBefore(const Artwork& artwork, const Rect& area, const Placement& placement)
{
    const RepeatedDraws::Worked* worked =
        repeated->Find({artwork.key, area, placement.transform, placement.tint, placement.clip});
    if (!worked)
        return false;
    const Texture* sharp = textures.Find(worked->texture);
    if (!sharp) {
        repeated->KeepNothing();
        return false;
    }
    drawnNow.insert(drawnNow.end(), {artwork.key, worked->look});
    DrawSharp(*sharp, artwork.key, worked->look, area, placement, worked->quad, worked->clip);
    return true;
}

void SdlPainter::DrawSharp(const Texture& texture, std::uint64_t artwork, std::uint64_t look, const Rect& area,
                           const Placement& placement, const Quad& quad, const SDL_Rect& clip)
{
    nodeDraws->Keep({artwork, look, area, steps->Record(&texture, quad, kWhite, clip), quad, clip, within}, placement);
}

bool SdlPainter::DrawAgain(const WalkedNode& node, const Placement& placement)
{
    const auto before = nodeDraws->Before(node, placement);
    if (!before)
        return false;
    const auto drawAgain = [&](const NodeDraws::Draw& draw, const Placement& asked) {
        // Out of sight it draws nothing, but it is kept with its texture, so that the node is drawn again from what
        // it kept, and not anew, where it moves next: as a row's parts are when they come back into a list's sight.
        if (draw.form.texture)
            textures.UseAgain(draw.form.textureKey);
        if (!SDL_RectEmpty(&draw.clip)) {
            if (draw.form.texture)
                drawnNow.insert(drawnNow.end(), {draw.artwork, draw.look});
            steps->Record(draw.form, draw.quad, draw.clip);
        }
        nodeDraws->Keep(draw, asked);
    };
    nodeDraws->Begin(node, placement);
    if (!before->isMovable)
        nodeDraws->PinDown();
    for (const NodeDraws::Draw& draw : before->draws) {
        const Placement asked = draw.within ? ClippedWithin(placement, *draw.within) : placement;
        if (before->isInPlace) {
            drawAgain(draw, asked);
            continue;
        }
        // Its axes are those of the last frame, and so is the quad's size, and all that depends on it.
        NodeDraws::Draw moved = draw;
        moved.quad = Quad(draw.area, canvasToPixels * placement.transform);
        moved.clip = ClipFor(moved.quad, asked);
        drawAgain(moved, asked);
    }
    nodeDraws->End(true);
    return true;
}

void SdlPainter::BeginNode(const WalkedNode& node, const Placement& placement)
{
    nodeDraws->Begin(node, placement);
}

void SdlPainter::EndNode(bool drawsAlike)
{
    nodeDraws->End(drawsAlike);
}

bool SdlPainter::Prepare(const Artwork& artwork, const Rect& area, const Placement& placement)
{
    nodeDraws->Spoil();
    // Untinted, so that a fade makes it once and draws it modulated.
    const Vec2 size = Quad(area, canvasToPixels * placement.transform).size;
    if (textures.Find(TextureKey(artwork, size, kWhite)))
        return true;
    if (use == Use::still)
        return false;
    const bool isReady = CanAfford(size) && TextureOf(artwork, size, kWhite);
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
    const SDL_Rect clip = ClipFor(quad, placement);
    if (ToSdl(shown).a == 0 || area.IsEmpty())
        return;
    if (SDL_RectEmpty(&clip)) {
        nodeDraws->PinDown();
        return;
    }
    if (!quad.IsTurned()) {
        nodeDraws->Keep({.area = area, .form = steps->Record(nullptr, quad, shown, clip), .quad = quad, .clip = clip},
                        placement);
        return;
    }
    // Turned, it is drawn with a texture, which is not kept.
    nodeDraws->Spoil();
    steps->Record(TextureOf({.render = WhitePicture}, quad.size, kWhite), quad, shown, clip);
}

void SdlPainter::ShowChanges(SDL_Window& window) const
{
    steps->ShowChanges(window);
}

SDL_Rect SdlPainter::ClipFor(const Quad& quad, const Placement& placement) const
{
    const bool hasExtent = quad.size.x > 0 && quad.size.y > 0;
    const Rect clip = canvasToPixels.Apply(placement.clip);
    if (!hasExtent || placement.clip.IsEmpty() || clip.Intersection(quad.reach).IsEmpty())
        return {};
    return NearestPixels(clip);
}

bool SdlPainter::WasDrawn(std::uint64_t keyOrLook)
{
    // Sorted when first asked, as a frame that finds every texture at hand never asks.
    if (!std::exchange(isBeforeSorted, true))
        std::ranges::sort(drawnBefore);
    return std::ranges::binary_search(drawnBefore, keyOrLook);
}

bool SdlPainter::IsAtRest(const Artwork& artwork, std::uint64_t look, bool isUnscaled)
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

} // namespace pennaro
