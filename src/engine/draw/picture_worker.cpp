#include "engine/draw/picture_worker.h"

#include "engine/core/log.h"

#include <algorithm>

namespace pennaro {
namespace {

/// None when the work fails, as a failed download gives none: the picture is then drawn without, and is not asked
/// for again while it stays wanted.
std::optional<Picture> Make(const PictureWorker::Work& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        Log::Warning("A picture could not be made: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

PictureWorker::PictureWorker() : thread([this] { Run(); }) {}

PictureWorker::~PictureWorker()
{
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    wake.notify_one();
    thread.join();
}

std::optional<Picture> PictureWorker::Want(std::uint64_t key, const std::function<Work()>& work)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = made.find(key); found != made.end()) {
        Picture picture = std::move(found->second);
        made.erase(found);
        wanted.erase(key);
        return picture;
    }
    if (const auto [known, isNew] = wanted.try_emplace(key, true); !isNew) {
        known->second = true;
        return std::nullopt;
    }
    queue.push_back({key, work()});
    wake.notify_one();
    return std::nullopt;
}

void PictureWorker::EndFrame()
{
    const std::scoped_lock lock(mutex);
    // A job may outlive its wish: one queued again while the same picture was being made, which has since been taken.
    const auto isStale = [this](std::uint64_t key) {
        const auto found = wanted.find(key);
        return found == wanted.end() || !found->second;
    };
    std::erase_if(queue, [&](const Job& job) { return isStale(job.key); });
    std::erase_if(made, [&](const auto& entry) { return isStale(entry.first); });
    // One being made is forgotten, and dropped when it arrives.
    std::erase_if(wanted, [](const auto& entry) { return !entry.second; });
    for (auto& [key, isWanted] : wanted)
        isWanted = false;
}

void PictureWorker::Run()
{
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return isStopping || !queue.empty(); });
        if (isStopping)
            return;
        Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        std::optional<Picture> picture = Make(job.work);
        lock.lock();
        if (picture && wanted.contains(job.key))
            made[job.key] = std::move(*picture);
    }
}

} // namespace pennaro
