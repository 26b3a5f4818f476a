#pragma once

#include "engine/core/handle.h"

namespace pennaro {

/// Connects the signals by which an earlier folder calls into a later one, for as long as the owner lives.
void ConnectFolders(const Object& owner);

} // namespace pennaro
