#include "platform/desktop/notification_manager.h"

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/desktop/notification_tray.h"
#include "platform/file_system.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace pennaro {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, title, body, data, deliveryTime, reschedule)

namespace {

std::vector<LocalNotification> ReadList(FileSystem& files, const std::string& path)
{
    try {
        if (files.Exists(path))
            return nlohmann::json::parse(files.Read(path)).get<std::vector<LocalNotification>>();
    } catch (const std::exception& failure) {
        Log::Warning("Starting without pending notifications: {}", failure.what());
    }
    return {};
}

void WriteList(FileSystem& files, const std::string& path, const std::vector<LocalNotification>& list)
{
    try {
        const std::string temporary = path + ".tmp";
        files.Write(temporary, nlohmann::json(list).dump());
        files.Move(temporary, path);
    } catch (const std::exception& failure) {
        Log::Warning("The pending notifications were not saved: {}", failure.what());
    }
}

} // namespace

NotificationManager::NotificationManager(FileSystem& files, const Clock& clock, NotificationTray& tray)
    : files(files), clock(clock), tray(tray)
{
}

NotificationManager::~NotificationManager()
{
    SaveChanges();
}

void NotificationManager::Start(const NotificationChannel&)
{
    for (LocalNotification& notification : ReadList(files, FilePath()))
        Schedule(std::move(notification));
}

void NotificationManager::Schedule(LocalNotification notification)
{
    if (notification.deliveryTime >= clock.Now().unixSeconds)
        pending.push_back({++lastId, std::move(notification)});
    hasChanged = true;
}

void NotificationManager::Cancel(int id)
{
    std::erase_if(pending, [id](const PendingNotification& entry) { return entry.id == id; });
    hasChanged = true;
}

void NotificationManager::DismissDisplayed()
{
    tray.Clear();
}

void NotificationManager::Poll()
{
    const auto isDue = [now = clock.Now().unixSeconds](const PendingNotification& entry) {
        return entry.notification.deliveryTime <= now;
    };
    for (const PendingNotification& entry : pending)
        if (isDue(entry))
            tray.Show(entry.notification.title, entry.notification.body);
    if (std::erase_if(pending, isDue) > 0)
        hasChanged = true;
    SaveChanges();
}

float NotificationManager::SecondsUntilNextDelivery() const
{
    if (pending.empty())
        return std::numeric_limits<float>::infinity();
    const auto next =
        std::ranges::min(pending, {}, [](const PendingNotification& entry) { return entry.notification.deliveryTime; });
    // Whole seconds on both sides, so that a rest of their difference ends within the second it falls due.
    return static_cast<float>(std::max<std::int64_t>(0, next.notification.deliveryTime - clock.Now().unixSeconds));
}

std::string NotificationManager::FilePath() const
{
    return fmt::format("{}/{}", files.DataFolder(), kFileName);
}

void NotificationManager::SaveChanges()
{
    if (!std::exchange(hasChanged, false))
        return;
    std::vector<LocalNotification> kept;
    for (const PendingNotification& entry : pending)
        if (entry.notification.reschedule)
            kept.push_back(entry.notification);
    WriteList(files, FilePath(), kept);
}

} // namespace pennaro
