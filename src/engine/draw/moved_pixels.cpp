#include "engine/draw/moved_pixels.h"

#include "engine/draw/rect_pieces.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace pennaro {
namespace {

/// A smaller opaque part costs less to draw again than to find where it came from.
constexpr int kLeastOpaquePixels = 1024;
/// Nor is a smaller piece of what can stay worth moving.
constexpr int kLeastMovedPixels = 256;
/// Of the steps of the last frame that have the same form as a step, those that are tried as where it came from.
constexpr std::size_t kMostTried = 16;
/// Of the steps on either side of a gap in a run, as many as may come into sight or go out of it between two frames.
constexpr std::size_t kMostSkipped = 8;

/// A step of the last frame and the one of the new frame that stands for it.
struct Pair {
    std::size_t was = 0;
    std::size_t is = 0;
};

/// Steps of the new frame from `first` to before `end` that stand for those of the last frame from `from` to before
/// `fromEnd`, `by` pixels away. They are paired in order where their forms agree; between the pairs lie the steps that
/// came into sight or went out of it, as the parts of a row do at the edge of a list's clip.
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t from = 0;
    std::size_t fromEnd = 0;
    SDL_Point by{};
    /// Where its pairs lie in the list of all runs' pairs.
    std::size_t firstPair = 0;
    std::size_t endPair = 0;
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

/// How many steps from `first` on, up to `kMostSkipped`, are too small to start a run of their own.
std::size_t SmallStepsFrom(std::span<const PlacedStep> steps, std::size_t first)
{
    std::size_t count = 0;
    while (count < kMostSkipped && first + count < steps.size() && !IsWorthFinding(steps[first + count]))
        ++count;
    return count;
}

/// Where a run that came to two steps of different forms goes on: the nearest two after them of which the new one
/// moved along from the old one, with only small steps between. Larger ones start runs of their own, which a run that
/// passed over them could take for its own. None where the run ends.
std::optional<Pair> Resumed(std::span<const PlacedStep> before, std::span<const PlacedStep> now, Pair at, SDL_Point by)
{
    const std::size_t mostGone = SmallStepsFrom(before, at.was);
    const std::size_t mostCome = SmallStepsFrom(now, at.is);
    for (std::size_t skipped = 1; skipped <= mostGone + mostCome; ++skipped)
        for (std::size_t come = skipped - std::min(skipped, mostGone); come <= std::min(skipped, mostCome); ++come) {
            const Pair resumed{at.was + skipped - come, at.is + come};
            if (resumed.is < now.size() && resumed.was < before.size() && !IsWorthFinding(now[resumed.is]) &&
                MovedAlong(before[resumed.was], now[resumed.is], by))
                return resumed;
        }
    return std::nullopt;
}

/// Where a run ends, and how many of its steps moved along with the first.
struct RunEnd {
    Pair at;
    std::size_t movedAlong = 0;
};

/// Walks a run from `start`, giving each of its pairs to `onPair`. It ends before a large step that did not move
/// along, as the first of the next row of a list does when the run is a row that wrapped round and took it for the
/// first row of the last frame.
template <typename OnPair>
RunEnd WalkRun(std::span<const PlacedStep> before, std::span<const PlacedStep> now, Pair start, SDL_Point by,
               OnPair onPair)
{
    RunEnd walked{start};
    Pair& at = walked.at;
    while (at.is < now.size() && at.was < before.size()) {
        if (now[at.is].form != before[at.was].form) {
            const std::optional<Pair> resumed = Resumed(before, now, at, by);
            if (!resumed)
                break;
            at = *resumed;
        }
        const bool movedAlong = MovedAlong(before[at.was], now[at.is], by);
        if (!movedAlong && IsWorthFinding(now[at.is]))
            break;
        walked.movedAlong += movedAlong ? 1 : 0;
        onPair(at);
        ++at.was;
        ++at.is;
    }
    return walked;
}

/// Of the runs from this step whose first step moved along a row or a column, the one in which the most steps moved
/// along with it; the shortest move of those. A row of a list that wraps round from its end to its start has the
/// forms of the row that came first in the last frame, and so do those after it: counted by their forms alone, the
/// run from there would be the longest, though its steps all moved otherwise. None for a step that did not move.
std::optional<Run> BestRunAt(std::span<const PlacedStep> before, std::span<const PlacedStep> now, std::size_t first,
                             std::span<const std::pair<std::uint64_t, std::size_t>> byForm)
{
    std::optional<Run> best;
    std::size_t bestMovedAlong = 0;
    const auto distance = [](SDL_Point by) { return std::abs(by.x) + std::abs(by.y); };
    auto [candidate, end] =
        std::ranges::equal_range(byForm, now[first].form, {}, &std::pair<std::uint64_t, std::size_t>::first);
    for (std::size_t tried = 0; candidate != end && tried < kMostTried; ++candidate, ++tried) {
        const PlacedStep& was = before[candidate->second];
        const SDL_Point by{now[first].place.x - was.place.x, now[first].place.y - was.place.y};
        // A step that stayed where it was is not taken for one of its likes that moved.
        if (by.x == 0 && by.y == 0 && MovedAlong(was, now[first], by))
            return std::nullopt;
        if ((by.x == 0) == (by.y == 0) || !MovedAlong(was, now[first], by))
            continue;
        const RunEnd walked = WalkRun(before, now, {candidate->second, first}, by, [](Pair) {});
        if (!best || walked.movedAlong > bestMovedAlong ||
            (walked.movedAlong == bestMovedAlong && distance(by) < distance(best->by))) {
            best =
                Run{.first = first, .end = walked.at.is, .from = candidate->second, .fromEnd = walked.at.was, .by = by};
            bestMovedAlong = walked.movedAlong;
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
    std::vector<Pair> pairs;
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
    scratch.pairs.clear();
    for (std::size_t first = 0; first < now.size();) {
        std::optional<Run> run = IsWorthFinding(now[first]) ? BestRunAt(before, now, first, byForm) : std::nullopt;
        if (!run) {
            ++first;
            continue;
        }
        run->firstPair = scratch.pairs.size();
        WalkRun(before, now, {run->from, run->first}, run->by, [&](Pair pair) { scratch.pairs.push_back(pair); });
        run->endPair = scratch.pairs.size();
        scratch.runs.push_back(*run);
        first = run->end;
    }
}

std::span<const Pair> PairsOf(const Run& run, const Scratch& scratch)
{
    return std::span(scratch.pairs).subspan(run.firstPair, run.endPair - run.firstPair);
}

/// Where a run's pixels may differ from those of the last frame moved along: over what of the run did not move along
/// with it, where what did was clipped otherwise, over what came into sight or went out of it, and over what the last
/// frame drew after the run. Into the scratch's cuts.
void FindCutsOf(std::span<const PlacedStep> before, std::span<const PlacedStep> now, const Run& run,
                std::span<const Pair> pairs, Scratch& scratch)
{
    std::vector<Cut>& cuts = scratch.cuts;
    std::vector<SDL_Rect>& outside = scratch.pieces;
    cuts.clear();
    const auto cut = [&cuts](std::size_t step, const SDL_Rect& rect) {
        if (!SDL_RectEmpty(&rect))
            cuts.push_back({step, rect});
    };
    const auto movedBounds = [&](std::size_t was) { return Moved(Bounds(before[was]), run.by); };
    Pair next{run.from, run.first};
    for (const auto [from, index] : pairs) {
        // A step that came into sight lies over those before it; one that went out of it lay over those before the
        // pair that follows it.
        for (; next.is < index; ++next.is)
            cut(next.is + 1, Bounds(now[next.is]));
        for (; next.was < from; ++next.was)
            cut(index, movedBounds(next.was));
        next = {from + 1, index + 1};
        const SDL_Rect is = Bounds(now[index]);
        const SDL_Rect was = movedBounds(from);
        if (!MovedAlong(before[from], now[index], run.by)) {
            cut(index + 1, is);
            cut(index + 1, was);
        } else if (!IsSame(is, was)) {
            // Where it is drawn in the one frame and not in the other, as at the edge of a list's clip.
            for (const auto& [drawn, other] : {std::pair{is, was}, std::pair{was, is}}) {
                outside.assign(1, drawn);
                CutOut(outside, other);
                for (const SDL_Rect& piece : outside)
                    cut(index + 1, piece);
            }
        }
    }
    for (std::size_t after = run.fromEnd; after < before.size(); ++after)
        cut(run.end, movedBounds(after));
}

/// Drops the cuts that meet none of the run's steps that may be moved: most lie elsewhere on the screen, over what did
/// not move, and each of those steps would look through them all.
void KeepCutsOver(std::span<const PlacedStep> now, const Run& run, std::vector<Cut>& cuts)
{
    SDL_Rect reach{};
    for (std::size_t index = run.first; index < run.end; ++index)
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
        for (std::size_t index = run.first; index < run.end; ++index)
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

void FindMovedPixels(std::span<const PlacedStep> before, std::span<const PlacedStep> now, const SDL_Rect& screen,
                     MovedPixels& moved)
{
    thread_local Scratch scratch;
    moved.by = {};
    moved.areas.clear();
    FindRunsBetween(before, now, scratch);
    const std::vector<Run>& runs = scratch.runs;
    if (runs.empty())
        return;
    moved.by = WayOfMost(runs, now);
    std::vector<SDL_Rect>& taken = scratch.taken;
    std::vector<SDL_Rect>& pieces = scratch.pieces;
    taken.clear();
    for (const Run& run : runs) {
        if (run.by.x != moved.by.x || run.by.y != moved.by.y)
            continue;
        const std::span<const Pair> pairs = PairsOf(run, scratch);
        FindCutsOf(before, now, run, pairs, scratch);
        std::vector<Cut>& cuts = scratch.cuts;
        KeepCutsOver(now, run, cuts);
        const SDL_Rect onScreen = Intersection(screen, Moved(screen, run.by));
        for (const auto [from, index] : pairs) {
            const PlacedStep& step = now[index];
            if (!IsWorthFinding(step) || !MovedAlong(before[from], step, run.by))
                continue;
            StillRightOver(step, index, cuts, onScreen, pieces);
            for (const SDL_Rect& earlier : taken)
                if (Overlaps(earlier, step.place))
                    CutOut(pieces, earlier);
            DropSmall(pieces);
            for (const SDL_Rect& piece : pieces) {
                taken.push_back(piece);
                moved.areas.push_back({piece, run.end});
            }
        }
    }
}

} // namespace pennaro
