#pragma once

#include <string>

namespace pennaro {

class TextInput;

/// Proposes player names such as happy_tiger042.
namespace UserNamesData {

/// The first call loads the word lists and fills the field in a later frame; after that it is filled at once.
void GenerateRandomNamePopUp(TextInput& field);

/// The word lists must have been loaded.
std::string GetRandomName();

} // namespace UserNamesData
} // namespace pennaro
