/*
 * Reads clips from markup and poses nodes from them. The Clip constructor reads its children as
 * tracks and takes the latest key time as its length. Pose then asks each track for its value at a
 * time and hands it to the setter that the property name chose. The tracks rely on keys that are
 * sorted and not empty, which ReadValue checks.
 */
#include "engine/animation/clip.h"

#include "engine/core/strings.h"
#include "engine/markup/binding.h"
#include "engine/markup/element.h"

#include <algorithm>

namespace pennaro {
namespace {

auto ReadProperty(Binding& binding)
{
    using Setter = void (*)(Node&, float);
    // Opacity is clamped because the "back" curves overshoot the values of the keys.
    return binding.Choice<Setter>(
        "property", {
                        {"opacity", [](Node& node, float value) { node.SetOpacity(std::clamp(value, 0.0f, 1.0f)); }},
                        {"scale", [](Node& node, float value) { node.SetScale(value); }},
                        {"rotation", [](Node& node, float value) { node.SetRotation(value); }},
                        {"x", [](Node& node, float value) { node.SetX(value); }},
                        {"y", [](Node& node, float value) { node.SetY(value); }},
                    });
}

Track ReadTrack(const Element& element, Node& animated)
{
    if (element.tag != "Track")
        element.Fail("cannot stand in a clip");
    Binding binding(element, animated);
    Track track;
    track.node = binding.Widget<Node>(binding.Value<std::string>("node", ""));
    track.set = ReadProperty(binding);
    track.keys = binding.Value<std::vector<Track::Key>>("keys");
    track.easing = binding.Value("ease", Easing::inOutSine);
    binding.RefuseUnread();
    return track;
}

} // namespace

float Track::ValueAt(float time) const
{
    // This finds the first key later than the time, so it is also later than the key before it and
    // the division below is never by zero. With keys 0:1 and 0.2:0.8, time 0.1 is a share of 0.5,
    // and inOutSine gives 0.9.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    const auto from = std::prev(to);
    if (to == keys.end())
        return from->value;
    return Lerp(from->value, to->value, Ease(easing, (time - from->time) / (to->time - from->time)));
}

bool ReadValue(std::string_view text, std::vector<Track::Key>& value)
{
    for (const std::string_view word : Words(text)) {
        const auto halves = Split(word, ':');
        Track::Key& key = value.emplace_back();
        if (halves.size() != 2 || !ReadValue(halves[0], key.time) || !ReadValue(halves[1], key.value))
            return false;
    }
    // Equal times pass and make a jump: "0:0 0.5:0 0.5:1" stays at 0 until 0.5 and is 1 from there
    // on.
    return !value.empty() && std::ranges::is_sorted(value, {}, &Track::Key::time);
}

Clip::Clip(const Element& element, Node& animated)
{
    Binding binding(element, animated);
    name = binding.Value<std::string>("name");
    autoplay = binding.Value("autoplay", false);
    loop = binding.Value("loop", false);
    next = binding.Value<std::string>("next", "");
    binding.RefuseUnread();
    for (const Element& child : element.children)
        length = std::max(length, tracks.emplace_back(ReadTrack(child, animated)).keys.back().time);
    // Playing divides by the length, so a clip without tracks, or with its only keys at time 0, is
    // refused.
    if (length <= 0)
        element.Fail("takes no time");
}

void Clip::Pose(float time) const
{
    for (const Track& track : tracks)
        if (track.node)
            track.set(*track.node, track.ValueAt(time));
}

} // namespace pennaro
