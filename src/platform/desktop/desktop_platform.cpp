/*
 * Builds the desktop services and drives them from a single Poll.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/machine_info.h"

#include <algorithm>

namespace pennaro {

// Members are made in the order the class declares them: files comes first and creates the folder
// in which the lock then opens its file.
DesktopPlatform::DesktopPlatform(DesktopOptions options)
    : files(options.dataFolder), device(DescribeMachine(files, std::move(options.appVersion)), launcher),
      http(std::move(options.studio), later)
{
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::Poll(float realSeconds)
{
    // Calls that the services below post wait until the next Poll; IsBusy stays true meanwhile.
    later.Run();
    http.Poll();
    files.Poll();
    launcher.Poll();
    haptics.Poll();
    notifications.Poll();
    push.Poll(realSeconds);
    overlays.Poll(realSeconds);
}

bool DesktopPlatform::IsBusy() const
{
    return !later.IsEmpty() || http.IsBusy() || files.IsBusy() || overlays.IsBusy();
}

float DesktopPlatform::SecondsUntilDue() const
{
    // The inbox wakes the loop itself when there is something to look at.
    return std::min(notifications.SecondsUntilNextDelivery(), haptics.SecondsUntilQuiet());
}

} // namespace pennaro
