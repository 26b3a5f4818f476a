/*
 * On each showing, sets the loading caption in the current language and picks its material.
 */
#pragma once

#include "engine/widgets/text.h"

namespace pennaro {

/// The fader's caption.
class LoadingFaderTranslate : public Text {
public:
    using Text::Text;

protected:
    void OnShown() override;

private:
    Material faderLoadingMaterial = Value<Material>("faderLoadingMaterial");
};

} // namespace pennaro
