/*
 * Passes the node on to the engine's scene stack, which the header's templates thus need not know.
 */
#include "engine/scene/singleton.h"

#include "engine/engine.h"
#include "engine/scene/scene_stack.h"

namespace pennaro {

void KeepAcrossScenes(Node& node)
{
    TheEngine().Scenes().KeepAcrossScenes(node);
}

} // namespace pennaro
