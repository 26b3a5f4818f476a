#pragma once

#include "support/paint_player.h"

namespace pennaro {

/// A player who knows every answer.
class Expert : public PaintPlayer {
public:
    /// Solves the question on screen, of either kind.
    void Answer();
    /// Leaves the dialog in front by its quietest way out, taking what it gives. False when there is none yet.
    bool TryToDismissDialog();
    void DismissDialogs();
};

} // namespace pennaro
