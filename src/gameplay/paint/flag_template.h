#pragma once

#include "data/progress.h"
#include "engine/scene/node.h"

namespace pennaro {

/// Shows a paint question's flag as far as it is painted, as the last child of the parent: 456 x 342, centred, and
/// taking no taps. A solved one has no dividing lines. Empty when the game has no template for the question.
Handle<Node> ShowPaintedFlag(const QuestionRef& question, Node& parent);

} // namespace pennaro
