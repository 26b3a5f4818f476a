#include "gameplay/paint/painting.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr float kSameColorDistanceSquared = 9.99999944e-11f;

bool Fits(const Painting& painting, std::span<const Color> targets)
{
    const auto fitsItsRegion = [targets](const Painting::value_type& stored) {
        const auto index = static_cast<std::size_t>(stored.first);
        // A region locked in a wrong colour would make the flag unsolvable.
        return index < targets.size() &&
               (!stored.second.isUsedHint || SameColor(ColorOf(stored.second), targets[index]));
    };
    return painting.size() == targets.size() && std::ranges::all_of(painting, fitsItsRegion);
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

Painting& FittingPainting(QuestionProgress& question, std::span<const Color> targets)
{
    if (question.paintFlagAnswer && Fits(*question.paintFlagAnswer, targets))
        return *question.paintFlagAnswer;
    Painting& painting = question.paintFlagAnswer.emplace();
    for (int index = 0; const Color target : targets)
        painting[index++] = EntryOf(question.isDone ? target : kUnpainted);
    return painting;
}

} // namespace pennaro
