#pragma once

#include "engine/widgets/text.h"
#include "localisation/row.h"

namespace pennaro {

/// An attribute that names a row of the text table.
bool ReadValue(std::string_view text, const Row*& value);

/// A fixed text, put into the current language whenever it is shown: `<Label row="settings_title"/>`.
class Label : public Text {
public:
    using Text::Text;

protected:
    void OnShown() override;

private:
    const Row* row = Value<const Row*>("row");
};

} // namespace pennaro
