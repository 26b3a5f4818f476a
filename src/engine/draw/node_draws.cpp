#include "engine/draw/node_draws.h"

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
    if (nodes.size() <= node.at)
        nodes.resize(node.at + 1);
    nodes[node.at] = {.first = draws.size()};
}

void NodeDraws::Keep(const Draw& draw, const Placement& asked)
{
    if (!open)
        return;
    if (!IsSame(asked.transform, open->transform) || !IsSame(asked.clip, open->clip))
        isSpoilt = true;
    else if (!isSpoilt)
        draws.push_back(draw);
}

void NodeDraws::End(bool drawsAlike)
{
    if (!open)
        return;
    nodes[open->at] = {nodes[open->at].first, draws.size(), open->tint, drawsAlike && !isSpoilt};
    open.reset();
}

std::optional<std::span<const NodeDraws::Draw>> NodeDraws::Before(const WalkedNode& node,
                                                                  const Placement& placement) const
{
    if (walkBefore + 1 != node.walk || node.before >= nodesBefore.size())
        return std::nullopt;
    const Drawn& drawn = nodesBefore[node.before];
    if (!drawn.isRepeatable || !IsSame(drawn.tint, placement.tint))
        return std::nullopt;
    return std::span(drawsBefore).subspan(drawn.first, drawn.end - drawn.first);
}

void NodeDraws::EndFrame()
{
    nodesBefore.swap(nodes);
    drawsBefore.swap(draws);
    walkBefore = std::exchange(walk, 0);
    nodes.clear();
    draws.clear();
    open.reset();
}

void NodeDraws::Forget()
{
    nodesBefore.clear();
    drawsBefore.clear();
}

} // namespace pennaro
