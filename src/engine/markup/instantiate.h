#pragma once

#include "engine/markup/values.h"
#include "engine/scene/node.h"

namespace pennaro {

enum class Visibility { asWritten, hidden };

/// Makes a copy of the scene file at a resource path, as the last child of the parent.
Node& Instantiate(std::string_view path, Node& parent, Visibility visibility = Visibility::asWritten);

/// An attribute that names a template, which is known to exist.
struct Prefab {
    std::string path;

    Node& Instantiate(Node& parent, Visibility visibility = Visibility::asWritten) const
    {
        return pennaro::Instantiate(path, parent, visibility);
    }
};

bool ReadValue(std::string_view text, Prefab& value);

} // namespace pennaro
