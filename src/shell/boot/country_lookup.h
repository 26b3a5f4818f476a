#pragma once

#include "engine/tasks/task.h"

namespace pennaro {

/// Asks where the player is and stores the answer. A failure is silent.
Task LookUpCountry();

} // namespace pennaro
