/*
 * Starts the cloud services and makes sure that content gets loaded one way or another. A
 * dependency check runs first; its callback starts crash keys, analytics and the database, and
 * FireStoreInit then goes on with the cloud documents. A failed check, or an exception on the way,
 * leads to the offline copy instead.
 */
#include "data/content/fire_base.h"

#include "data/content/fire_store_init.h"
#include "data/content/offline_data.h"
#include "engine/core/log.h"
#include "engine/scene/process_host.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/crash_reporter.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace pennaro::FireBase {
namespace {

// Turns true before the database is tried, whereas isFirebaseInit does so only afterwards.
ProcessState<bool> servicesAvailable;

// Gives the reason why the services cannot be used, or nothing when they can. The content is
// compared only after failure and cancellation are ruled out.
std::optional<std::string> ProblemOf(const CloudResult& check)
{
    if (check.status == CloudResult::Status::failed)
        return "The check of the cloud services failed: " + check.error;
    if (check.status == CloudResult::Status::cancelled)
        return "The start of the cloud services was cancelled";
    if (check.content != Cloud::kAvailable)
        return "The cloud services are not available: " + check.content;
    return std::nullopt;
}

void DescribeDeviceToCrashReports()
{
    const DeviceInfo& device = ThePlatform().Machine().Info();
    CrashReporter& crashes = ThePlatform().Crashes();
    crashes.SetCustomKey("device_model", device.model);
    crashes.SetCustomKey("device_name", device.name);
    crashes.SetCustomKey("os_version", device.osVersion);
    crashes.SetCustomKey("app_version", device.appVersion);
}

void StartServices()
{
    DescribeDeviceToCrashReports();
    ThePlatform().Events().SetCollectionEnabled(true);
    *servicesAvailable = true;
    // servicesAvailable must already be true here, because Initialize asks AreServicesAvailable
    // and would otherwise go straight to the offline copy. When the database does not open,
    // Initialize loads that copy itself and returns false, so the caller must not load it again.
    const bool hasDatabase = FireStoreInit::Initialize();
    *isFirebaseInit = true;
    Log::Info("The cloud services are {}", hasDatabase ? "ready" : "up without the database");
}

void OnDependenciesChecked(const CloudResult& check)
{
    if (const auto problem = ProblemOf(check)) {
        Log::Error("{}", *problem);
        ThePlatform().Crashes().Log(*problem);
        return OfflineData::LoadCurrentDataBase();
    }
    // This callback needs its own handler, since it can run after FireBaseInitilaize has returned
    // and left its try block.
    try {
        StartServices();
    } catch (const std::exception& exception) {
        Log::Error("Error while starting the cloud services: {}", exception.what());
        ThePlatform().Crashes().Report(exception);
        OfflineData::LoadCurrentDataBase();
    }
}

} // namespace

void FireBaseInitilaize()
{
    try {
        // Comes before the check, whose callback already writes problems to the crash reporter.
        ThePlatform().Crashes().SetCollectionEnabled(true);
        ThePlatform().Database().CheckDependencies(WhileAlive(ProcessHost(), &OnDependenciesChecked));
    } catch (const std::exception& exception) {
        Log::Error("The cloud services could not be started: {}", exception.what());
        OfflineData::LoadCurrentDataBase();
    }
}

bool AreServicesAvailable()
{
    return *servicesAvailable;
}

} // namespace pennaro::FireBase
