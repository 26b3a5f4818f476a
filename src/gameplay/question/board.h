#pragma once

#include "data/progress.h"
#include "engine/scene/component.h"

namespace pennaro {

/// One way of answering a question. The screen guards the hearts and takes the payment before it calls; the board
/// tells the screen of a wrong try and of the solve.
class Board : public Component {
public:
    using Component::Component;

    /// Shows the question as it was left, solved or not.
    virtual void Start(QuestionRef question) = 0;
    virtual void Undo() = 0;
    virtual void Clear() = 0;
    /// Whether a hint would place anything, and so may be charged for.
    virtual bool CanHint() const = 0;
    virtual void Hint() = 0;
    virtual void TearDown() = 0;
};

} // namespace pennaro
