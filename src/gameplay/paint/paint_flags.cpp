#include "gameplay/paint/paint_flags.h"

#include "gameplay/paint/paint.h"
#include "gameplay/paint/painting.h"

namespace pennaro {

PaintFlags::PaintFlags(Binding& binding) : Component(binding)
{
    for (const Node* child : node.Children())
        if (Paint* region = child->Get<Paint>())
            paint.emplace_back(region);
}

void PaintFlags::InitPaint(QuestionRef question)
{
    questionProgress = std::move(question);
    for (const auto& [index, entry] : FittingPainting(*questionProgress, Targets()))
        paint[static_cast<std::size_t>(index)]->objectToPaint->SetColor(ColorOf(entry));
}

std::vector<Color> PaintFlags::Targets() const
{
    std::vector<Color> targets;
    for (const Handle<Paint>& region : paint)
        targets.push_back(region->color);
    return targets;
}

} // namespace pennaro
