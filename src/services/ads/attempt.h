#pragma once

#include "engine/core/log.h"

#include <exception>

namespace pennaro {

/// No ad is worth a crash: an exception is logged as "<heading>: <message>", and the answer is then false.
template <class Step>
bool Attempt(std::string_view heading, Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", heading, failure.what());
        return false;
    }
}

} // namespace pennaro
