// The floor under a moving screen: an SDL window that does only the least work of it, 60 times a second, and shows
// only the rectangle that changed, until it is closed.
//
//     bare-screen wheel                  one 540 px disc, turned with the nearest pixel
//     bare-screen list X Y WIDTH HEIGHT OFFSETS
//                                        a column of opaque tiles, scrolled within that part of the window from the
//                                        first press of a mouse button on, by the offset of each frame in the file
//                                        OFFSETS, one a line in pixels, and drawn only on a frame that moves it
//     bare-screen finger                 one 100 px sprite, bobbing

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr SDL_Point kWindow{540, 960};
constexpr auto kFrame = std::chrono::microseconds(16'667);
constexpr int kWheel = 540;
constexpr int kTile = 150;
constexpr int kFinger = 100;

SDL_Texture* NewTexture(SDL_Renderer* renderer, int width, int height, bool isDisc)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
    const float radius = static_cast<float>(std::min(width, height)) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inside = std::hypot(x + 0.5f - width / 2.0f, y + 0.5f - height / 2.0f) <= radius;
            const Uint32 colour = 0x00402080u + static_cast<Uint32>((x * 7 + y * 13) % 256) * 0x010101u;
            pixels[static_cast<std::size_t>(y * width + x)] = (!isDisc || inside ? 0xFF000000u : 0) | colour;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, isDisc ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

SDL_Rect Union(const SDL_Rect& one, const SDL_Rect& other)
{
    SDL_Rect both{};
    SDL_UnionRect(&one, &other, &both);
    return both;
}

/// Draws frame number `frame` and gives the rectangle that it changed.
class Screen {
public:
    Screen(SDL_Renderer* renderer, std::string_view kind, SDL_Rect area, std::vector<int> offsets)
        : renderer(renderer), kind(kind), area(area), offsets(std::move(offsets))
    {
        texture = kind == "list" ? NewTexture(renderer, area.w, kTile, false)
                                 : NewTexture(renderer, kind == "wheel" ? kWheel : kFinger,
                                              kind == "wheel" ? kWheel : kFinger, true);
    }

    /// Empty when nothing changed.
    SDL_Rect Draw(int frame)
    {
        if (kind == "list")
            return Scroll(frame);
        const SDL_Rect now = kind == "wheel"
                                 ? SDL_Rect{0, (kWindow.y - kWheel) / 2, kWheel, kWheel}
                                 : SDL_Rect{220, 600 + static_cast<int>(20 * std::sin(frame / 10.0)), kFinger, kFinger};
        const SDL_Rect changed = Union(now, std::exchange(shown, now));
        Clear(changed);
        SDL_RenderCopyEx(renderer, texture, nullptr, &now, kind == "wheel" ? frame * 3.0 : 0, nullptr, SDL_FLIP_NONE);
        return changed;
    }

    /// Starts the list's motion at this frame, if it has not started yet.
    void StartMoving(int frame)
    {
        if (firstMoving < 0)
            firstMoving = frame;
    }

private:
    SDL_Rect Scroll(int frame)
    {
        if (firstMoving < 0 || offsets.empty())
            return {};
        const auto motion = static_cast<std::size_t>(frame - firstMoving);
        const int offset = offsets[std::min(motion, offsets.size() - 1)];
        if (offset == std::exchange(shownOffset, offset))
            return {};
        SDL_RenderSetClipRect(renderer, &area);
        // The tiles are all alike, so only the offset within one matters.
        const int within = (offset % kTile + kTile) % kTile;
        for (int top = area.y - within; top < area.y + area.h; top += kTile) {
            const SDL_Rect tile{area.x, top, area.w, kTile};
            SDL_RenderCopy(renderer, texture, nullptr, &tile);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        return area;
    }

    void Clear(const SDL_Rect& rect)
    {
        SDL_SetRenderDrawColor(renderer, 240, 240, 250, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, &rect);
    }

    SDL_Renderer* renderer;
    std::string_view kind;
    SDL_Rect area;
    SDL_Texture* texture = nullptr;
    SDL_Rect shown{};
    std::vector<int> offsets;
    int firstMoving = -1;
    int shownOffset = 0;
};

/// Also starts the motion at the first press of a mouse button.
bool IsClosed(Screen& screen, int frame)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return true;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            screen.StartMoving(frame);
    }
    return false;
}

std::vector<int> OffsetsIn(const char* path)
{
    std::vector<int> offsets;
    std::ifstream file(path);
    for (int offset = 0; file >> offset;)
        offsets.push_back(offset);
    return offsets;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount < 2)
        return 2;
    std::array<int, 4> area{0, 0, kWindow.x, kWindow.y};
    for (int index = 0; index < 4 && index + 2 < argumentCount; ++index)
        area.at(static_cast<std::size_t>(index)) = std::atoi(arguments[index + 2]);

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindow.x, kWindow.y, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 240, 240, 250, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    constexpr int kOffsetsArgument = 6;
    Screen screen(renderer, arguments[1], {area[0], area[1], area[2], area[3]},
                  argumentCount > kOffsetsArgument ? OffsetsIn(arguments[kOffsetsArgument]) : std::vector<int>{});
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; !IsClosed(screen, frame); ++frame) {
        const SDL_Rect changed = screen.Draw(frame);
        if (!SDL_RectEmpty(&changed)) {
            SDL_RenderFlush(renderer);
            SDL_UpdateWindowSurfaceRects(window, &changed, 1);
        }
        std::this_thread::sleep_until(next += kFrame);
    }
    SDL_Quit();
}
