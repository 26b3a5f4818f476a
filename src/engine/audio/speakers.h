#pragma once

#include "engine/audio/audio_output.h"

#include <memory>

namespace pennaro {

/// The machine's sound output, which is silent where there is none. The device is opened for the first sound and
/// closed after a long silence, both on a thread of its own, so no frame waits for it and a quiet game costs nothing.
std::unique_ptr<AudioOutput> OpenSpeakers();

} // namespace pennaro
