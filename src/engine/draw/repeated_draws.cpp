#include "engine/draw/repeated_draws.h"

#include <cstring>

namespace pennaro {
namespace {

// Compared bit for bit, as that is what gives the same answer, and so they must hold nothing but their values.
static_assert(sizeof(RepeatedDraws::Asked) == sizeof(std::uint64_t) + 18 * sizeof(float));

bool IsSame(const RepeatedDraws::Asked& one, const RepeatedDraws::Asked& other)
{
    return std::memcmp(&one, &other, sizeof(one)) == 0;
}

} // namespace

const RepeatedDraws::Worked* RepeatedDraws::Find(const Asked& asked)
{
    if (turn == draws.size())
        draws.emplace_back();
    Draw& draw = draws[turn++];
    if (draw.worked && IsSame(draw.asked, asked))
        return &*draw.worked;
    draw = {asked, std::nullopt};
    return nullptr;
}

void RepeatedDraws::EndFrame()
{
    draws.resize(turn);
    turn = 0;
}

} // namespace pennaro
