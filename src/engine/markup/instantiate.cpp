/*
 * Builds live nodes from an expanded template. Build works through the element tree recursively:
 * it sets up a node, builds its children, and only then attaches the node's components, which can
 * thus bind to finished descendants. One Binding serves the node and all its components, so that
 * an attribute none of them read can be refused at the end.
 */
#include "engine/markup/instantiate.h"

#include "engine/core/strings.h"
#include "engine/markup/component_types.h"
#include "engine/markup/library.h"

#include <fmt/core.h>

#include <algorithm>

namespace pennaro {
namespace {

bool IsClip(const Element& element)
{
    return element.tag == "Clip";
}

/// One word for each axis, the middle unless said otherwise: "top", "bottom left", "top wide".
void ReadAnchor(Binding& binding)
{
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    const auto words = binding.Value<std::string>("anchor", "");
    // "top wide" starts at the middle of both axes; "top" sets y to 1 and 1, then "wide" sets x to
    // 0 and 1, which gives the anchors (0, 1) and (1, 1). A word changes only its own axis, so the
    // order matters only between words for the same axis.
    for (const std::string_view word : Words(words)) {
        const float min = word == "right" || word == "top" ? 1 : 0;
        const float max = word == "left" || word == "bottom" ? 0 : 1;
        if (word == "left" || word == "right" || word == "wide")
            anchors = {{min, anchors.min.y}, {max, anchors.max.y}};
        else if (word == "bottom" || word == "top" || word == "tall")
            anchors = {{anchors.min.x, min}, {anchors.max.x, max}};
        else
            binding.FailOnValue("anchor");
    }
    binding.node.SetAnchors(anchors.min, anchors.max);
}

void ReadNodeAttributes(Binding& binding)
{
    Node& node = binding.node;
    node.SetName(binding.Value<std::string>("name", ""));
    ReadAnchor(binding);
    node.SetPivot(binding.Value<Vec2>("pivot", {0.5f, 0.5f}));
    node.SetPosition(binding.Value<Vec2>("at", {}));
    node.SetSizeDelta(binding.Value<Vec2>("size", {}));
    if (binding.Has("stretch"))
        node.Stretch(binding.Value<Margins>("stretch"));
    node.SetScale(binding.Value<Vec2>("scale", {1, 1}));
    node.SetRotation(binding.Value("rotation", 0.0f));
    node.SetOpacity(binding.Value("opacity", 1.0f));
    if (binding.Has("order"))
        node.SetSortOrder(binding.Value<int>("order"));
    node.SetClipsChildren(binding.Value("clip", false));
    node.SetBlocksTaps(binding.Value("blocks", false));
}

void Attach(Binding& binding, std::string_view type)
{
    const ComponentTypes::Factory create = ComponentTypes::Find(type);
    if (!create)
        binding.element.Fail(fmt::format("names the unknown component \"{}\"", type));
    binding.node.Attach(create(binding));
}

/// The component that the tag names comes last, so that it can bind the others.
void AttachComponents(Binding& binding)
{
    const Element& element = binding.element;
    // A sprite on any other element brings an Image along. An Image element gets its component
    // from its tag below and would otherwise have two.
    if (binding.Has("sprite") && element.tag != "Image")
        Attach(binding, "Image");
    if (std::ranges::any_of(element.children, IsClip))
        Attach(binding, "Animator");
    const auto others = binding.Value<std::string>("with", "");
    for (const std::string_view type : Words(others))
        Attach(binding, type);
    // "Node" stands for a bare node and has no component of its own.
    if (element.tag != "Node")
        Attach(binding, element.tag);
}

/// Leaves the node switched off, and answers whether the file has it switched on.
bool Build(const Element& element, Node& node)
{
    Binding binding(element, node);
    ReadNodeAttributes(binding);
    for (const Element& childElement : element.children) {
        // A clip is no node of its own; its presence makes AttachComponents add an Animator to
        // this one.
        if (IsClip(childElement))
            continue;
        Node& child = node.AddChild("");
        // The child is switched on only after its whole subtree has been built.
        child.SetActive(Build(childElement, child));
    }
    const bool active = binding.Value("active", true);
    AttachComponents(binding);
    // Must come after the components are attached, since they read attributes through the same
    // binding.
    binding.RefuseUnread();
    return active;
}

} // namespace

Node& Instantiate(std::string_view path, Node& parent, Visibility visibility)
{
    // The reference stays good even if a component loads further templates during the build,
    // because adding to a std::map does not move its entries.
    const Element& element = MarkupLibrary::Template(path);
    Node& node = parent.AddChild("");
    const bool active = Build(element, node);
    // Hidden wins over the file: the node is switched on only if both the file and the caller want
    // it.
    node.SetActive(active && visibility == Visibility::asWritten);
    return node;
}

bool ReadValue(std::string_view text, Prefab& value)
{
    // The path is stored even when the answer is false. Checking here reports a wrong name while
    // the markup is being read, not when the prefab is first used.
    value.path = text;
    return MarkupLibrary::Contains(text);
}

} // namespace pennaro
