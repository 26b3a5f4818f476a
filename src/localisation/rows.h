#pragma once

#include "localisation/row.h"

/// Every fixed text of the game.
namespace pennaro::Languagecontroller {

#define ROW(name) extern const Row name;
#include "localisation/row_names.inc"
#undef ROW

} // namespace pennaro::Languagecontroller
