/*
 * Attaches the host to the kept layer on first use, and attaches a new one whenever the handle no
 * longer holds it.
 */
#include "engine/scene/process_host.h"

#include "engine/engine.h"
#include "engine/markup/element.h"
#include "engine/scene/scene_stack.h"

namespace pennaro {

Component& ProcessHost()
{
    static Handle<Component> host;
    if (!host) {
        const Element blank;
        Binding binding(blank, TheEngine().Scenes().Kept());
        host = binding.node.Attach(std::make_unique<Component>(binding));
    }
    return *host;
}

} // namespace pennaro
