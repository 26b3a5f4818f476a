/*
 * Keeps a pointer to the living Platform, set and cleared by its constructor and destructor.
 */
#include "platform/platform.h"

namespace pennaro {
namespace {

Platform* current = nullptr;

} // namespace

Platform::Platform()
{
    current = this;
}

Platform::~Platform()
{
    current = nullptr;
}

// Call only while a Platform exists, as the pointer is null otherwise.
Platform& ThePlatform()
{
    return *current;
}

} // namespace pennaro
