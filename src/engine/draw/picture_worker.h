#pragma once

#include "engine/resources/picture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace pennaro {

/// Makes pictures on a thread of its own, in the order they were first wanted, while the frames go on. Its work must
/// touch nothing but the values it holds: all that the game knows stays on the main thread.
class PictureWorker {
public:
    using Work = std::function<Picture()>;

    PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    ~PictureWorker();

    /// The picture once it is made. Until then the work is queued, once; `work` is asked only for that.
    std::optional<Picture> Want(std::uint64_t key, const std::function<Work()>& work);
    /// Drops the pictures, made or still queued, that were not wanted since the last call.
    void EndFrame();

private:
    struct Job {
        std::uint64_t key;
        Work work;
    };

    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::unordered_map<std::uint64_t, Picture> made;
    /// Whether each picture that is queued, being made or made was wanted in this frame.
    std::unordered_map<std::uint64_t, bool> wanted;
    bool isStopping = false;
    std::thread thread;
};

} // namespace pennaro
