#pragma once

#include "engine/scene/component.h"

/// The components that scene files can name.
namespace pennaro::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)(Binding&);

void Add(std::string_view name, Factory factory);
/// Null for a name that was never added.
Factory Find(std::string_view name);

template <class T>
void Add(std::string_view name)
{
    Add(name, [](Binding& binding) -> std::unique_ptr<Component> { return std::make_unique<T>(binding); });
}

} // namespace pennaro::ComponentTypes
