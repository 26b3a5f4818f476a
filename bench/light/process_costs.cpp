#include "process_costs.h"

#include "platform/desktop/system_clock.h"
#include "support/player.h"

#include <algorithm>
#include <array>
#include <thread>

namespace pennaro {
namespace {

constexpr std::size_t kStarts = 9;
constexpr auto kRest = 5s;
/// Long enough for the loader and the fade into the menu.
constexpr auto kSettling = 6s;
constexpr auto kCounting = 2s;

using Command = std::vector<std::string>;

Milliseconds TimeToFirstFrame(const VirtualDisplay& display, const Command& command)
{
    display.WaitUntilDark();
    const Milliseconds start = WallTime();
    const ChildProcess process(command);
    display.WaitUntilLit();
    return WallTime() - start;
}

/// Leaves the player's data as the game left it at the level list, and gives the command that plays on from there.
Command GameAfter(Player& player, const Player::Preparation& prepare)
{
    player.content.UseEverything();
    player.platform.clock.now = SystemClock().Now();
    player.Launch([&](GameData& record, LevelsDataBase& database) {
        record.isMusicOn = false;
        prepare(record, database);
    });
    player.Quit();
    return {GAME_PROGRAM, "--size", "540x960", "--data-dir", player.data.Path()};
}

ProcessCosts Measure(const VirtualDisplay& display, const Command& command)
{
    std::array<Milliseconds, kStarts> starts{};
    std::ranges::generate(starts, [&] { return TimeToFirstFrame(display, command); });
    std::ranges::sort(starts);

    const ChildProcess process(command);
    display.WaitUntilLit();
    display.WaitUntilStill();
    const Milliseconds before = process.ProcessorTime();
    std::this_thread::sleep_for(kRest);
    return {starts[kStarts / 2], 100 * ((process.ProcessorTime() - before) / kRest), ResidentMegabytes(process.Id())};
}

} // namespace

ProcessCosts MeasureBareWindow(const VirtualDisplay& display)
{
    return Measure(display, {BARE_WINDOW_PROGRAM});
}

ProcessCosts MeasureGame(const VirtualDisplay& display)
{
    Player player;
    return Measure(display, GameAfter(player, [](GameData&, LevelsDataBase&) {}));
}

MovingCosts MeasureNewPlayer(const VirtualDisplay& display)
{
    Player player;
    const ChildProcess process(GameAfter(
        player, [](GameData& record, LevelsDataBase&) { record.isFinishTutorial = record.isFingerTutorial = false; }));
    display.WaitUntilLit();
    std::this_thread::sleep_for(kSettling);
    const Milliseconds before = process.ProcessorTime();
    std::this_thread::sleep_for(kRest);
    const double percent = 100 * ((process.ProcessorTime() - before) / kRest);
    return {percent, display.ChangesPerSecond(kCounting)};
}

} // namespace pennaro
