#pragma once

#include "engine/animation/easing.h"
#include "engine/scene/node.h"

namespace pennaro {

struct Element;

/// One property of one node over time.
struct Track {
    struct Key {
        float time = 0;
        float value = 0;
    };

    Handle<Node> node;
    void (*set)(Node&, float value) = nullptr;
    std::vector<Key> keys;
    Easing easing = Easing::linear;

    float ValueAt(float time) const;
};

/// "time:value time:value ...", the times rising.
bool ReadValue(std::string_view text, std::vector<Track::Key>& value);

/// A named animation:
///
///     <Clip name="Hide">
///       <Track node="panel" property="scale" keys="0:1 0.2:0.8" ease="inBack"/>
///     </Clip>
struct Clip {
    /// The tracks name nodes below the animated one.
    Clip(const Element& element, Node& animated);

    void Pose(float time) const;

    std::string name;
    std::vector<Track> tracks;
    /// The time of the last key.
    float length = 0;
    /// Plays whenever its node is shown.
    bool autoplay = false;
    bool loop = false;
    /// The clip that follows by itself, if any.
    std::string next;
};

} // namespace pennaro
