#pragma once

#include "engine/resources/sprite.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace pennaro {

/// Boasts of a solved question. The picture may be null.
void ShareAnswer(std::string_view answer, const SpriteRef& picture);

/// Sends a screenshot of that part of the screen, with a plea for help.
Task AskAFriend(Handle<Node> area);

} // namespace pennaro
