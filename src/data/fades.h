#pragma once

#include "engine/tasks/task.h"

namespace pennaro {

class Node;

enum class AfterFade { stayOn, switchOff };

// A fade lasts `totalTime`, and changes the node's opacity only during the last `fadeTime` of it.
namespace Utilities {

Task FadeIn(Handle<Node> group, float fadeTime, float totalTime);
Task FadeOut(Handle<Node> group, float fadeTime, float totalTime, AfterFade after = AfterFade::stayOn);

} // namespace Utilities
} // namespace pennaro
