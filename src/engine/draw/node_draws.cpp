#include "engine/draw/node_draws.h"

#include "engine/draw/painter.h"

#include <cstring>
#include <utility>

namespace pennaro {
namespace {

/// Bit for bit, as the draws worked out from them are.
template <class T>
bool IsSame(const T& one, const T& other)
{
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

} // namespace

void NodeDraws::Begin(const WalkedNode& node, const Placement& placement)
{
    walk = node.walk;
    open = Open{node.at, placement.transform, placement.clip, placement.tint};
    isSpoilt = false;
    isPinned = false;
    if (nodes.size() <= node.at)
        nodes.resize(node.at + 1);
    nodes[node.at] = {.first = draws.size()};
}

void NodeDraws::Keep(const Draw& draw, const Placement& asked)
{
    if (!open || isSpoilt)
        return;
    const Placement own{.transform = open->transform, .clip = open->clip};
    const Rect clip = draw.within ? ClippedWithin(own, *draw.within).clip : own.clip;
    if (!IsSame(asked.transform, own.transform) || !IsSame(asked.clip, clip))
        isPinned = true;
    draws.push_back(draw);
}

void NodeDraws::End(bool drawsAlike)
{
    if (!open)
        return;
    const bool isRepeatable = drawsAlike && !isSpoilt;
    nodes[open->at] = {nodes[open->at].first, draws.size(), open->tint, isRepeatable, isRepeatable && !isPinned};
    open.reset();
}

std::optional<NodeDraws::Drawn> NodeDraws::Before(const WalkedNode& node, const Placement& placement) const
{
    if (walkBefore + 1 != node.walk || node.before >= nodesBefore.size())
        return std::nullopt;
    const Record& drawn = nodesBefore[node.before];
    if (!drawn.isRepeatable || !IsSame(drawn.tint, placement.tint))
        return std::nullopt;
    if (!node.isPlacedAlike && !drawn.isMovable)
        return std::nullopt;
    return Drawn{std::span(drawsBefore).subspan(drawn.first, drawn.end - drawn.first), node.isPlacedAlike,
                 drawn.isMovable};
}

void NodeDraws::EndFrame()
{
    nodesBefore.swap(nodes);
    drawsBefore.swap(draws);
    walkBefore = std::exchange(walk, 0);
    // As many as the last walk drew, none of them begun: a frame that draws as many nodes grows the list no further,
    // where it would grow it a node at a time.
    nodes.assign(nodesBefore.size(), {});
    draws.clear();
    open.reset();
}

void NodeDraws::Forget()
{
    nodesBefore.clear();
    drawsBefore.clear();
}

} // namespace pennaro
