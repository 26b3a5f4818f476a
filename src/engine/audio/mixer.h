#pragma once

#include <memory>
#include <string>

namespace pennaro {

/// The sound device, open for as long as this lives, with the clips that have been loaded for it.
class Mixer {
public:
    /// Null when there is no device. It can take a noticeable time.
    static std::unique_ptr<Mixer> Open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void PlayOneShot(const std::string& file);
    /// Streams the file from the disk, in a loop.
    void PlayMusic(const std::string& file);
    /// Paused music counts as sounding: closing the device would lose its place.
    bool IsSounding() const;

private:
    struct Clips;

    Mixer();

    std::unique_ptr<Clips> clips;
};

} // namespace pennaro
