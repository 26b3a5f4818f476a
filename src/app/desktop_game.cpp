#include "app/desktop_game.h"

#include "app/app.h"
#include "engine/audio/speakers.h"
#include "engine/resources/asset_files.h"
#include "engine/window/run_loop.h"
#include "engine/window/window.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/machine_info.h"
#include "studio/studio.h"

#include <random>

namespace pennaro {

void RunDesktopGame(const Options& options)
{
    const auto assetFolders = AssetFiles::FoldersOfThisProgram();
    const SystemClock clock;
    Studio builtInStudio({options.dataFolder + "/studio.sqlite", assetFolders, clock, MachineCountry()});
    const InProcessStudio askBuiltIn = [&](const HttpRequest& request) { return builtInStudio.Answer(request); };

    Window window("Pennaro", options.windowSize);
    DesktopPlatform platform({options.dataFolder, PENNARO_VERSION,
                              options.studioUrl.empty() ? StudioRoute(askBuiltIn) : StudioRoute(options.studioUrl)});
    const auto speakers = OpenSpeakers();
    App app(assetFolders, window.PixelSize(), std::random_device()(), *speakers);

    RunLoop(window, app.engine,
            {.poll = [&](float seconds) { platform.Poll(seconds); },
             .isBusy = [&] { return platform.IsBusy(); },
             .secondsUntilDue = [&] { return platform.SecondsUntilDue(); }});
    app.engine.Quit();
}

} // namespace pennaro
