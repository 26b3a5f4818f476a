#pragma once

#include "engine/tasks/task.h"

namespace pennaro {

class SaveManager;

/// Saves every record again, at growing intervals, for as long as a copy is left behind: the disk may be mended at any
/// time, and the progress should then be kept at once, not at the next pause or quit.
Task RetrySaves(Handle<SaveManager> store);

} // namespace pennaro
