#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// A component that is always shown: the host of tasks, and the owner of connections, that outlive a scene.
Component& ProcessHost();

} // namespace pennaro
