#pragma once

#include "engine/widgets/button.h"

namespace pennaro {

/// A row of the store. A tap on its button counts as a tap on the row.
class StoreRow : public Button {
public:
    explicit StoreRow(Binding& binding) : Button(binding)
    {
        OnClick("button", [this] { clicked.Emit(); });
    }

    const Handle<Button> button = Widget<Button>("button");
};

} // namespace pennaro
