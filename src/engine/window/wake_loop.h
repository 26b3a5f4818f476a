#pragma once

namespace pennaro {

/// Safe from any thread: a resting loop plays its next frame at once, so that the poll of that frame sees to whatever
/// called it.
void WakeLoop();

} // namespace pennaro
