#pragma once

#include "data/progress.h"
#include "engine/core/color.h"

#include <span>

// The rules of painting a flag. `targets` are the true colours of its regions, in the template's order.
namespace pennaro {

/// What the player has painted, by region index.
using Painting = std::map<int, ColorObject>;

inline constexpr Color kUnpainted{1, 1, 1, 0};

enum class PaintedBy { player, hint };

Color ColorOf(const ColorObject& entry);
ColorObject EntryOf(Color color, PaintedBy painter = PaintedBy::player);

/// Equal but for the noise that saving and loading may leave.
bool SameColor(Color one, Color other);

/// Replaces a stored painting that is missing or was made on another template: by a blank one, or by the
/// finished flag when the question is solved.
void FitPainting(QuestionProgress& question, std::span<const Color> targets);

/// In the order of their first regions.
std::vector<Color> DistinctColors(std::span<const Color> targets);

bool IsPainted(const ColorObject& entry);
bool IsComplete(const Painting& painting);
/// The first region that is painted in a wrong colour.
std::optional<int> FirstMistake(const Painting& painting, std::span<const Color> targets);
/// Whether there is any paint that no hint has locked.
bool HasLoosePaint(const Painting& painting);
void WipeLoosePaint(Painting& painting);

/// The region that a hint paints; none when the flag is complete. It never fills the last gap of a flag that has a
/// mistake, which would cost a heart.
std::optional<int> RegionToHint(const Painting& painting, std::span<const Color> targets);

} // namespace pennaro
