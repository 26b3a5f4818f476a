#pragma once

namespace pennaro {

/// Makes the engine's own components known to scene files.
void AddWidgetTypes();

} // namespace pennaro
