/*
 * Keeps the rules of a painting as plain functions on a map from region number to colour, apart
 * from any scene object. FitPainting comes before the rest: it leaves exactly the keys 0 to
 * targets.size() - 1, and FirstMistake indexes the targets by them unchecked. Alpha tells painted
 * from blank, and isUsedHint locks an entry against wiping.
 */
#include "gameplay/paint/painting.h"

#include "engine/core/random.h"

#include <algorithm>

namespace pennaro {
namespace {

// Amounts to a gap of about 0.00001 in a single channel. A gap of 0.000005 squares to 2.5e-11 and
// passes; 1/255 squares to about 1.5e-5 and does not.
constexpr float kSameColorDistanceSquared = 9.99999944e-11f;

bool Fits(const Painting& painting, std::span<const Color> targets)
{
    const auto fitsItsRegion = [targets](const Painting::value_type& stored) {
        const auto index = static_cast<std::size_t>(stored.first);
        // A region locked in a wrong colour would make the flag unsolvable.
        return index < targets.size() &&
               (!stored.second.isUsedHint || SameColor(ColorOf(stored.second), targets[index]));
    };
    // A negative key turns into a huge index and fails. As a map's keys are unique, n keys that
    // are all below n must be 0 to n - 1.
    return painting.size() == targets.size() && std::ranges::all_of(painting, fitsItsRegion);
}

std::vector<int> RegionsWhere(const Painting& painting, bool (*matches)(const ColorObject&))
{
    std::vector<int> regions;
    for (const auto& [index, entry] : painting)
        if (matches(entry))
            regions.push_back(index);
    return regions;
}

std::vector<int> UnpaintedRegions(const Painting& painting)
{
    return RegionsWhere(painting, [](const ColorObject& entry) { return !IsPainted(entry); });
}

} // namespace

Color ColorOf(const ColorObject& entry)
{
    return {entry.r, entry.g, entry.b, entry.a};
}

ColorObject EntryOf(Color color, PaintedBy painter)
{
    return {color.r, color.g, color.b, color.a, painter == PaintedBy::hint};
}

bool SameColor(Color one, Color other)
{
    const Color gap{one.r - other.r, one.g - other.g, one.b - other.b, one.a - other.a};
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < kSameColorDistanceSquared;
}

void FitPainting(QuestionProgress& question, std::span<const Color> targets)
{
    if (question.paintFlagAnswer && Fits(*question.paintFlagAnswer, targets))
        return;
    Painting& painting = question.paintFlagAnswer.emplace();
    // The finished flag is stored without locks, as if the player had painted it.
    for (int index = 0; const Color target : targets)
        painting[index++] = EntryOf(question.isDone ? target : kUnpainted);
}

std::vector<Color> DistinctColors(std::span<const Color> targets)
{
    std::vector<Color> colors;
    for (const Color target : targets)
        if (std::ranges::find(colors, target) == colors.end())
            colors.push_back(target);
    return colors;
}

bool IsPainted(const ColorObject& entry)
{
    return entry.a > 0;
}

bool IsComplete(const Painting& painting)
{
    return UnpaintedRegions(painting).empty();
}

std::optional<int> FirstMistake(const Painting& painting, std::span<const Color> targets)
{
    for (const auto& [index, entry] : painting)
        if (IsPainted(entry) && !SameColor(ColorOf(entry), targets[static_cast<std::size_t>(index)]))
            return index;
    return std::nullopt;
}

bool HasLoosePaint(const Painting& painting)
{
    const auto isLoose = [](const ColorObject& entry) { return IsPainted(entry) && !entry.isUsedHint; };
    return !RegionsWhere(painting, isLoose).empty();
}

void WipeLoosePaint(Painting& painting)
{
    for (auto& [index, entry] : painting)
        if (!entry.isUsedHint)
            entry = EntryOf(kUnpainted);
}

std::optional<int> RegionToHint(const Painting& painting, std::span<const Color> targets)
{
    const std::vector<int> unpainted = UnpaintedRegions(painting);
    if (unpainted.empty())
        return std::nullopt;
    // With region 0 right, 1 wrong and 2 blank, this hint repaints 1. The next finds no mistake,
    // fills 2 and so completes the flag correctly.
    if (unpainted.size() == 1)
        return FirstMistake(painting, targets).value_or(unpainted.front());
    // With two or more gaps, the choice includes regions that the player has painted, even
    // rightly. Blank entries are written unlocked, so there is something to choose from.
    const auto unlocked = RegionsWhere(painting, [](const ColorObject& entry) { return !entry.isUsedHint; });
    return unlocked[Random::Index(unlocked.size())];
}

} // namespace pennaro
