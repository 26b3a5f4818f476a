#pragma once

#include "data/progress.h"
#include "engine/scene/component.h"

namespace pennaro {

class Paint;

/// The root of a flag template: shows the painting of a question.
class PaintFlags : public Component {
public:
    explicit PaintFlags(Binding& binding);

    /// Shows the question's stored painting, which is made if there is none.
    void InitPaint(QuestionRef question);

private:
    std::vector<Color> Targets() const;

    std::vector<Handle<Paint>> paint;
    QuestionRef questionProgress;
};

} // namespace pennaro
