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

/// The question's painting. One that is missing or was made on another template is replaced: by a blank one, or by the
/// finished flag when the question is solved.
Painting& FittingPainting(QuestionProgress& question, std::span<const Color> targets);

} // namespace pennaro
