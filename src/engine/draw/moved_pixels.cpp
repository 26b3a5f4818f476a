#include "engine/draw/moved_pixels.h"

#include "engine/draw/rect_pieces.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pennaro {
namespace {

/// A smaller opaque part costs less to draw again than to find where it came from.
constexpr int kLeastOpaquePixels = 1024;
/// Nor is a smaller piece of what can stay worth moving.
constexpr int kLeastMovedPixels = 256;
/// Of the steps of the last frame that have the same form as a step, those that are tried as where it came from.
constexpr std::size_t kMostTried = 16;

/// Steps of the new frame from `first` on that have the forms of those of the last frame from `from` on.
struct Run {
    std::size_t first = 0;
    std::size_t from = 0;
    std::size_t length = 0;
    SDL_Point by{};
};

int PixelCount(const SDL_Rect& rect)
{
    return rect.w * rect.h;
}

bool IsSame(const SDL_Rect& one, const SDL_Rect& other)
{
    return SDL_RectEquals(&one, &other) == SDL_TRUE;
}

SDL_Rect Bounds(const PlacedStep& step)
{
    return Intersection(step.place, step.clip);
}

bool IsWorthFinding(const PlacedStep& step)
{
    return step.form != 0 && PixelCount(step.opaque[0]) >= kLeastOpaquePixels;
}

/// Whether the step lays the pixels that it laid in the last frame `by` pixels away, wherever its clip lets it in each.
bool MovedAlong(const PlacedStep& before, const PlacedStep& now, SDL_Point by)
{
    return now.form != 0 && now.form == before.form && IsSame(now.place, Moved(before.place, by));
}

/// How many steps a run from these two holds, and how many of them moved along with the first.
struct RunLength {
    std::size_t steps = 0;
    std::size_t movedAlong = 0;
};

RunLength LengthOfRun(std::span<const PlacedStep> before, std::size_t from, std::span<const PlacedStep> now,
                      std::size_t first, SDL_Point by)
{
    RunLength length;
    for (; first + length.steps < now.size() && from + length.steps < before.size(); ++length.steps) {
        const PlacedStep& was = before[from + length.steps];
        const PlacedStep& is = now[first + length.steps];
        if (is.form != was.form)
            break;
        length.movedAlong += MovedAlong(was, is, by) ? 1 : 0;
    }
    return length;
}

/// Of the runs from this step whose first step moved along a row or a column, the one in which the most steps moved
/// along with it; the shortest move of those. A row of a list that wraps round from its end to its start has the
/// forms of the row that came first in the last frame, and so do those after it: counted by their forms alone, the
/// run from there would be the longest, though its steps all moved otherwise. None for a step that did not move.
Run BestRunAt(std::span<const PlacedStep> before, std::span<const PlacedStep> now, std::size_t first,
              std::span<const std::pair<std::uint64_t, std::size_t>> byForm)
{
    Run best;
    std::size_t bestMovedAlong = 0;
    const auto distance = [](SDL_Point by) { return std::abs(by.x) + std::abs(by.y); };
    auto [candidate, end] =
        std::ranges::equal_range(byForm, now[first].form, {}, &std::pair<std::uint64_t, std::size_t>::first);
    for (std::size_t tried = 0; candidate != end && tried < kMostTried; ++candidate, ++tried) {
        const PlacedStep& was = before[candidate->second];
        const SDL_Point by{now[first].place.x - was.place.x, now[first].place.y - was.place.y};
        // A step that stayed where it was is not taken for one of its likes that moved.
        if (by.x == 0 && by.y == 0 && MovedAlong(was, now[first], by))
            return {};
        if ((by.x == 0) == (by.y == 0) || !MovedAlong(was, now[first], by))
            continue;
        const RunLength length = LengthOfRun(before, candidate->second, now, first, by);
        if (length.movedAlong > bestMovedAlong ||
            (length.movedAlong == bestMovedAlong && distance(by) < distance(best.by))) {
            best = {first, candidate->second, length.steps, by};
            bestMovedAlong = length.movedAlong;
        }
    }
    return best;
}

/// A rectangle that applies to the steps of a run before `step`.
struct Cut {
    std::size_t step;
    SDL_Rect rect;
};

/// Kept from frame to frame, so that finding what moved allocates nothing once the first frames have grown them.
struct Scratch {
    std::vector<std::pair<std::uint64_t, std::size_t>> byForm;
    std::vector<Run> runs;
    std::vector<Cut> cuts;
    std::vector<SDL_Rect> taken;
    std::vector<SDL_Rect> pieces;
};

void FindRunsBetween(std::span<const PlacedStep> before, std::span<const PlacedStep> now, Scratch& scratch)
{
    auto& byForm = scratch.byForm;
    byForm.clear();
    for (std::size_t index = 0; index < before.size(); ++index)
        if (IsWorthFinding(before[index]))
            byForm.emplace_back(before[index].form, index);
    std::ranges::sort(byForm);
    scratch.runs.clear();
    for (std::size_t first = 0; first < now.size();) {
        const Run run = IsWorthFinding(now[first]) ? BestRunAt(before, now, first, byForm) : Run{};
        if (run.length > 0)
            scratch.runs.push_back(run);
        first += std::max<std::size_t>(run.length, 1);
    }
}

/// Where a run's pixels may differ from those of the last frame moved along: over what of the run did not move along
/// with it, where what did was clipped otherwise, and over what the last frame drew after the run.
void FindCutsOf(std::span<const PlacedStep> before, std::span<const PlacedStep> now, const Run& run,
                std::vector<Cut>& cuts)
{
    cuts.clear();
    const auto cut = [&cuts](std::size_t step, const SDL_Rect& rect) {
        if (!SDL_RectEmpty(&rect))
            cuts.push_back({step, rect});
    };
    const std::size_t end = run.first + run.length;
    for (std::size_t index = run.first; index < end; ++index) {
        const SDL_Rect is = Bounds(now[index]);
        const SDL_Rect was = Moved(Bounds(before[run.from + index - run.first]), run.by);
        if (!MovedAlong(before[run.from + index - run.first], now[index], run.by)) {
            cut(index + 1, is);
            cut(index + 1, was);
        } else if (!IsSame(is, was)) {
            // Where it is drawn in the one frame and not in the other, as at the edge of a list's clip.
            for (const SDL_Rect& piece : PiecesOutside(is, std::span(&was, 1)))
                cut(index + 1, piece);
            for (const SDL_Rect& piece : PiecesOutside(was, std::span(&is, 1)))
                cut(index + 1, piece);
        }
    }
    for (std::size_t after = run.from + run.length; after < before.size(); ++after)
        cut(end, Moved(Bounds(before[after]), run.by));
}

/// Drops the cuts that meet none of the run's steps that may be moved: most lie elsewhere on the screen, over what did
/// not move, and each of those steps would look through them all.
void KeepCutsOver(std::span<const PlacedStep> now, const Run& run, std::vector<Cut>& cuts)
{
    SDL_Rect reach{};
    for (std::size_t index = run.first; index < run.first + run.length; ++index)
        if (IsWorthFinding(now[index])) {
            const SDL_Rect shown = Bounds(now[index]);
            SDL_UnionRect(&reach, &shown, &reach);
        }
    std::erase_if(cuts, [&reach](const Cut& cut) { return !Overlaps(cut.rect, reach); });
}

void DropSmall(std::vector<SDL_Rect>& pieces)
{
    std::erase_if(pieces, [](const SDL_Rect& piece) { return PixelCount(piece) < kLeastMovedPixels; });
}

/// What of the opaque part of step `index` of the run shows what the last frame showed, into `pieces`, which a frame
/// fills again for each of its steps.
void StillRightOver(const PlacedStep& step, std::size_t index, std::span<const Cut> cuts, const SDL_Rect& onScreen,
                    std::vector<SDL_Rect>& pieces)
{
    const auto shown = [&](const SDL_Rect& part) { return Intersection(Intersection(part, step.clip), onScreen); };
    const SDL_Rect first = shown(step.opaque[0]);
    const SDL_Rect second = shown(step.opaque[1]);
    // The wider one stays whole, so that most of its rows are moved with one copy and not three.
    const auto [whole, cut] = first.w >= second.w ? std::pair{first, second} : std::pair{second, first};
    pieces.clear();
    if (!SDL_RectEmpty(&cut))
        pieces.push_back(cut);
    CutOut(pieces, whole);
    pieces.push_back(whole);
    // Most cuts lie elsewhere on the screen; the test is far cheaper than cutting.
    SDL_Rect reach{};
    SDL_UnionRect(&first, &second, &reach);
    for (const Cut& hole : cuts)
        if (hole.step > index && Overlaps(hole.rect, reach))
            CutOut(pieces, hole.rect);
    DropSmall(pieces);
}

/// Pixels can only be moved one way at a time, so the way that moves the most wins.
SDL_Point WayOfMost(std::span<const Run> runs, std::span<const PlacedStep> now)
{
    const auto pixelsOf = [now](const Run& run) {
        int pixels = 0;
        for (std::size_t index = run.first; index < run.first + run.length; ++index)
            pixels += PixelCount(now[index].opaque[0]);
        return pixels;
    };
    const auto pixelsBy = [&](SDL_Point by) {
        int pixels = 0;
        for (const Run& run : runs)
            pixels += run.by.x == by.x && run.by.y == by.y ? pixelsOf(run) : 0;
        return pixels;
    };
    // A frame has few runs, and most move alike: counting again for each is cheaper than a map. Of two ways that
    // move as many, the lesser goes, as a map's order would have it.
    const auto order = [](SDL_Point by) { return std::pair{by.x, by.y}; };
    SDL_Point way = runs.front().by;
    int most = pixelsBy(way);
    for (const Run& run : runs)
        if (const int pixels = pixelsBy(run.by); pixels > most || (pixels == most && order(run.by) < order(way))) {
            way = run.by;
            most = pixels;
        }
    return way;
}

} // namespace

MovedPixels FindMovedPixels(std::span<const PlacedStep> before, std::span<const PlacedStep> now, const SDL_Rect& screen)
{
    thread_local Scratch scratch;
    FindRunsBetween(before, now, scratch);
    const std::vector<Run>& runs = scratch.runs;
    if (runs.empty())
        return {};
    MovedPixels moved{WayOfMost(runs, now), {}};
    std::vector<SDL_Rect>& taken = scratch.taken;
    std::vector<SDL_Rect>& pieces = scratch.pieces;
    taken.clear();
    for (const Run& run : runs) {
        if (run.by.x != moved.by.x || run.by.y != moved.by.y)
            continue;
        std::vector<Cut>& cuts = scratch.cuts;
        FindCutsOf(before, now, run, cuts);
        KeepCutsOver(now, run, cuts);
        const SDL_Rect onScreen = Intersection(screen, Moved(screen, run.by));
        for (std::size_t index = run.first; index < run.first + run.length; ++index) {
            if (!IsWorthFinding(now[index]) || !MovedAlong(before[run.from + index - run.first], now[index], run.by))
                continue;
            StillRightOver(now[index], index, cuts, onScreen, pieces);
            for (const SDL_Rect& earlier : taken)
                if (Overlaps(earlier, now[index].place))
                    CutOut(pieces, earlier);
            DropSmall(pieces);
            for (const SDL_Rect& piece : pieces) {
                taken.push_back(piece);
                moved.areas.push_back({piece, run.first + run.length});
            }
        }
    }
    return moved;
}

} // namespace pennaro
