/*
 * Passes sound calls from the game to a worker thread that owns the device. Each public method
 * wraps its work in an order; Send queues it under the mutex, and Work takes the whole queue and
 * runs it in sequence. Orders to play open the device if needed, while the others are skipped when
 * it is closed. The worker itself starts with the first sound that has a file, so the calls must
 * come from the main thread.
 */
#include "engine/audio/speakers.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/resources/asset_files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace pennaro {
namespace {

constexpr std::chrono::seconds kSilenceBeforeClosing{20};

bool StartSdlAudio()
{
    // Without a sound card only a sound server can help, and ALSA would fill the terminal with complaints.
    if (std::error_code missing; !std::filesystem::exists("/dev/snd", missing))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

class Speakers : public AudioOutput {
public:
    ~Speakers() override
    {
        if (!worker.joinable())
            return;
        // The stop request wakes the wait in AwaitOrders. Joining lets the worker close the device
        // before SDL's audio is shut down.
        worker.request_stop();
        worker.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayOneShot(std::string_view clip) override { Play(clip, &Mixer::PlayOneShot); }
    void PlayMusic(std::string_view clip) override { Play(clip, &Mixer::PlayMusic); }
    void PauseMusic() override { Adjust(Mix_PauseMusic); }
    void ResumeMusic() override { Adjust(Mix_ResumeMusic); }
    void StopMusic() override { Adjust(Mix_HaltMusic); }

    void SetMusicVolume(float volume) override
    {
        // Stored before the order is sent, because the order does nothing on a closed device and
        // OpenDevice reads the value later. A volume of 0.5 becomes 64 of 128.
        musicVolume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        Adjust([this] { Mix_VolumeMusic(musicVolume); });
    }

private:
    using Order = std::function<void()>;

    void Play(std::string_view clip, void (Mixer::*play)(const std::string&))
    {
        const auto file = AssetFiles::Find(std::string(clip) + ".wav");
        if (!file)
            return Log::Error("There is no sound {}", clip);
        // SDL's subsystems may only be started from the main thread.
        if (!std::exchange(hasTriedToStart, true) && StartSdlAudio())
            worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
        Send([this, play, file] {
            if (OpenDevice())
                std::invoke(play, *mixer, *file);
        });
    }

    /// For what means nothing while the device is closed.
    void Adjust(Order adjust)
    {
        Send([this, adjust = std::move(adjust)] {
            if (mixer)
                adjust();
        });
    }

    void Send(Order order)
    {
        // Without a worker, SDL's audio has not been started or could not be, and orders are
        // dropped instead of piling up.
        if (!worker.joinable())
            return;
        const std::scoped_lock lock(mutex);
        orders.push_back(std::move(order));
        ordered.notify_one();
    }

    void Work(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            const std::vector<Order> due = AwaitOrders(stop);
            // Orders run without the lock, so a caller of Send does not wait while the device
            // opens.
            for (const Order& order : due)
                order();
            // Without a stop request, an empty batch means that the wait ran its full 20 seconds.
            // A lone sound of 5 seconds thus leaves the device open for about 15 more, and music
            // that is still on keeps it open until a later check.
            if (due.empty() && mixer && !mixer->IsSounding())
                mixer.reset();
        }
        mixer.reset();
    }

    std::vector<Order> AwaitOrders(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        // The condition is tested before any waiting, so orders sent while the worker was busy are
        // taken at once.
        ordered.wait_for(lock, stop, kSilenceBeforeClosing, [this] { return !orders.empty(); });
        return std::exchange(orders, {});
    }

    bool OpenDevice()
    {
        // A newly opened device does not know the volume set earlier. If it cannot be opened, the
        // next sound tries again.
        if (!mixer && (mixer = Mixer::Open()))
            Mix_VolumeMusic(musicVolume);
        return mixer != nullptr;
    }

    bool hasTriedToStart = false;
    std::atomic<int> musicVolume = MIX_MAX_VOLUME;
    std::mutex mutex;
    std::condition_variable_any ordered;
    std::vector<Order> orders;
    /// Only the worker touches it.
    std::unique_ptr<Mixer> mixer;
    std::jthread worker;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSpeakers()
{
    return std::make_unique<Speakers>();
}

} // namespace pennaro
