/*
 * Finds text rows by the names used in markup; a name has to stand in row_names.inc to be found.
 */
#include "localisation/label.h"

#include "localisation/languagecontroller.h"

#include <algorithm>

namespace pennaro {
namespace {

struct NamedRow {
    std::string_view name;
    const Row* row;
};

constexpr NamedRow kRows[] = {
#define ROW(name) {#name, &Languagecontroller::name},
#include "localisation/row_names.inc"
#undef ROW
};

} // namespace

bool ReadValue(std::string_view text, const Row*& value)
{
    const auto* found = std::ranges::find(kRows, text, &NamedRow::name);
    // An unknown name yields null and reports failure, as OnShown dereferences the row unchecked.
    value = found == std::end(kRows) ? nullptr : found->row;
    return value != nullptr;
}

void Label::OnShown()
{
    Languagecontroller::Localize(*this, *row);
}

} // namespace pennaro
