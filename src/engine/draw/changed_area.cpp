#include "engine/draw/changed_area.h"

#include "engine/draw/rect_pieces.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace pennaro {
namespace {

/// More rectangles than this cost more in overlaps and in separate updates of the window than they save.
constexpr std::size_t kMostRectangles = 8;

bool Touch(const SDL_Rect& one, const SDL_Rect& other)
{
    return one.x <= other.x + other.w && other.x <= one.x + one.w && one.y <= other.y + other.h &&
           other.y <= one.y + one.h;
}

SDL_Rect Union(const SDL_Rect& one, const SDL_Rect& other)
{
    SDL_Rect both{};
    SDL_UnionRect(&one, &other, &both);
    return both;
}

/// Adds a rectangle, joining it with those it touches.
void Mark(std::vector<SDL_Rect>& marks, SDL_Rect rect)
{
    // Most steps of a moving list lie within what the first of them marked.
    if (SDL_RectEmpty(&rect) ||
        std::ranges::any_of(marks, [&rect](const SDL_Rect& mark) { return Contains(mark, rect); }))
        return;
    for (auto touching = marks.begin(); touching != marks.end();)
        if (Touch(*touching, rect)) {
            rect = Union(rect, *touching);
            marks.erase(touching);
            touching = marks.begin();
        } else {
            ++touching;
        }
    marks.push_back(rect);
}

/// Which steps of `now` find an equal one in `before`, each later in `before` than the one matched before it.
void MatchInOrder(std::span<const DrawnStep> before, std::span<const DrawnStep> now, std::vector<bool>& matched,
                  std::vector<bool>& beforeMatched)
{
    // Most frames begin with the steps of the last one, which match each other in turn.
    std::size_t next = 0;
    for (; next < before.size() && next < now.size() && before[next].look == now[next].look; ++next)
        matched[next] = beforeMatched[next] = true;

    // The looks of the rest, with their places, sorted; kept from frame to frame so that a frame allocates nothing.
    thread_local std::vector<std::pair<std::uint64_t, std::size_t>> places;
    places.clear();
    for (std::size_t index = next; index < before.size(); ++index)
        places.emplace_back(before[index].look, index);
    std::ranges::sort(places);
    for (std::size_t index = next; index < now.size(); ++index) {
        const auto place = std::ranges::lower_bound(places, std::pair{now[index].look, next});
        if (place == places.end() || place->first != now[index].look)
            continue;
        matched[index] = beforeMatched[place->second] = true;
        next = place->second + 1;
    }
}

} // namespace

void ChangedArea(std::span<const DrawnStep> before, std::span<const DrawnStep> now, std::vector<SDL_Rect>& marks)
{
    // Kept from frame to frame, as `places` is.
    thread_local std::vector<bool> beforeMatched;
    thread_local std::vector<bool> nowMatched;
    beforeMatched.assign(before.size(), false);
    nowMatched.assign(now.size(), false);
    MatchInOrder(before, now, nowMatched, beforeMatched);
    marks.clear();
    for (std::size_t index = 0; index < before.size(); ++index)
        if (!beforeMatched[index])
            Mark(marks, before[index].bounds);
    for (std::size_t index = 0; index < now.size(); ++index)
        if (!nowMatched[index])
            Mark(marks, now[index].bounds);
    if (marks.size() > kMostRectangles)
        marks.assign(1, std::accumulate(marks.begin(), marks.end(), marks.front(), Union));
}

} // namespace pennaro
