#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace pennaro {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

/// Throws a std::runtime_error that gives SDL's own reason after what could not be done.
[[noreturn]] void FailWithSdlError(const char* action);

/// Takes over what an SDL call has just made, or throws if that call failed.
template <class T>
SdlOwned<T> OwnOrFail(T* made, const char* action)
{
    if (!made)
        FailWithSdlError(action);
    return SdlOwned<T>(made);
}

} // namespace pennaro
