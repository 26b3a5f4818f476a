#pragma once

#include "engine/scene/component.h"

namespace pennaro {

void KeepAcrossScenes(Node& node);

/// Publishes the first live component of its kind; a later one destroys itself. Answers whether this is the first.
template <class T>
bool BecomeSceneWide(T& component, Handle<T>& instance)
{
    if (instance) {
        component.node.Destroy();
        return false;
    }
    instance = component;
    return true;
}

/// The same for one that lives on across scene changes.
template <class T>
bool BecomeProcessWide(T& component, Handle<T>& instance)
{
    const bool isFirst = BecomeSceneWide(component, instance);
    if (isFirst)
        KeepAcrossScenes(component.node);
    return isFirst;
}

} // namespace pennaro
