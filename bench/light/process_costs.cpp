#include "process_costs.h"
#include "resident_memory.h"

#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "platform/desktop/system_clock.h"
#include "support/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>

namespace pennaro {
namespace {

constexpr std::size_t kStarts = 9;
/// The floors draw from their first frame; this lets their window settle.
constexpr auto kFloorSettling = 0.5s;
constexpr auto kRest = 5s;
/// Long enough for the loader and the fade into the menu.
constexpr auto kSettling = 6s;
/// Twice within the five seconds that the wheel turns.
constexpr auto kTurning = 2s;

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

/// Where the middle of a shown widget lies in a window of the game, as the test driver's game has the same screen.
std::string WindowPointOf(const Player& player, std::string_view path)
{
    const Vec2 point = TheEngine().Display().CanvasToScreen().Apply(player.Find(path).CanvasBounds().Centre());
    return fmt::format("{} {}", std::lround(point.x), std::lround(player.screenSize.y - point.y));
}

/// Does on the virtual display what a player does with the mouse.
void Play(const std::string& gestures)
{
    if (std::system(("xdotool " + gestures).c_str()) != 0)
        throw std::runtime_error("xdotool could not " + gestures);
}

double PercentOfACoreOver(const ChildProcess& process, Milliseconds span)
{
    const Milliseconds before = process.ProcessorTime();
    std::this_thread::sleep_for(span);
    return 100 * ((process.ProcessorTime() - before) / span);
}

/// Each time the main thread gave up the processor of its own accord: a wait that ended.
long VoluntarySwitches(const ChildProcess& process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("voluntary_ctxt_switches:"))
            return std::stol(line.substr(line.find(':') + 1));
    throw std::runtime_error("the process that was being measured has ended");
}

double Median(std::array<double, kFloorRuns> values)
{
    std::ranges::nth_element(values, values.begin() + kFloorRuns / 2);
    return values[kFloorRuns / 2];
}

BesideFloor InTurns(const std::function<double()>& game, const Command& floor, const VirtualDisplay& display,
                    Milliseconds span)
{
    std::array<double, kFloorRuns> games{};
    std::array<double, kFloorRuns> floors{};
    for (std::size_t run = 0; run < kFloorRuns; ++run) {
        games.at(run) = game();
        display.WaitUntilDark();
        const ChildProcess process(floor);
        display.WaitUntilLit();
        std::this_thread::sleep_for(kFloorSettling);
        floors.at(run) = PercentOfACoreOver(process, span);
    }
    return {Median(games), Median(floors)};
}

ProcessCosts Measure(const VirtualDisplay& display, const Command& command)
{
    std::array<Milliseconds, kStarts> starts{};
    std::ranges::generate(starts, [&] { return TimeToFirstFrame(display, command); });
    std::ranges::sort(starts);

    const ChildProcess process(command);
    display.WaitUntilLit();
    display.WaitUntilStill();
    std::array<double, kFloorRuns> percents{};
    std::array<double, kFloorRuns> waits{};
    for (std::size_t run = 0; run < kFloorRuns; ++run) {
        const long switches = VoluntarySwitches(process);
        percents.at(run) = PercentOfACoreOver(process, kRest);
        waits.at(run) = static_cast<double>(VoluntarySwitches(process) - switches) / (kRest / 1s);
    }
    return {starts[kStarts / 2], Median(percents), ResidentMegabytes(process.Id()), Median(waits)};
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

double MeasureNewPlayer(const VirtualDisplay& display)
{
    Player player;
    const ChildProcess process(GameAfter(
        player, [](GameData& record, LevelsDataBase&) { record.isFinishTutorial = record.isFingerTutorial = false; }));
    display.WaitUntilLit();
    std::this_thread::sleep_for(kSettling);
    return PercentOfACoreOver(process, kRest);
}

MovingCosts MeasureTurningWheel(const VirtualDisplay& display)
{
    Player player;
    const Command command = GameAfter(player, [](GameData&, LevelsDataBase&) {});
    player.Launch();
    const std::string wheelButton = WindowPointOf(player, "wheelButton");
    player.Tap("wheelButton");
    player.Wait(1s);
    const std::string spinButton = WindowPointOf(player, "spinButton");
    player.Quit();

    const ChildProcess process(command);
    display.WaitUntilLit();
    std::this_thread::sleep_for(kSettling);
    Play(fmt::format("mousemove {} click 1 sleep 1.5 mousemove {} click 1 sleep 0.3", wheelButton, spinButton));
    // One after the other, as watching the screen so closely takes the memory's time.
    const double percent = PercentOfACoreOver(process, kTurning);
    return {percent, display.FramesPerSecond(kTurning)};
}

double MeasureScrollingList(const VirtualDisplay& display)
{
    Player player;
    const ChildProcess process(GameAfter(player, [](GameData&, LevelsDataBase&) {}));
    display.WaitUntilLit();
    std::this_thread::sleep_for(kSettling);
    // Flicks up and down, each left to glide out, for longer than is measured.
    std::string flicks = "mousemove 270 480";
    for (int flick = 0; flick < 8; ++flick) {
        const int direction = flick % 4 < 2 ? -1 : 1;
        flicks += " mousedown 1";
        for (int step = 1; step <= 4; ++step)
            flicks += fmt::format(" mousemove 270 {} sleep 0.016", 480 + direction * 60 * step);
        flicks += " mouseup 1 sleep 0.7 mousemove 270 480";
    }
    const ChildProcess mouse({"sh", "-c", "xdotool " + flicks});
    std::this_thread::sleep_for(0.2s);
    return PercentOfACoreOver(process, kRest);
}

BesideFloor NewPlayerBesideFloor(const VirtualDisplay& display)
{
    return InTurns([&] { return MeasureNewPlayer(display); }, {BARE_SCREEN_PROGRAM, "finger"}, display, kRest);
}

BesideFloor TurningWheelBesideFloor(const VirtualDisplay& display)
{
    return InTurns([&] { return MeasureTurningWheel(display).percentOfACore; }, {BARE_SCREEN_PROGRAM, "wheel"}, display,
                   kTurning);
}

BesideFloor ScrollingListBesideFloor(const VirtualDisplay& display)
{
    Player player;
    player.Launch();
    // In the window's pixels, from the top left corner, as the floor takes them.
    const Rect list = TheEngine().Display().CanvasToScreen().Apply(player.Find("list").CanvasBounds());
    const float top = player.screenSize.y - list.max.y;
    player.Quit();
    Command floor{BARE_SCREEN_PROGRAM, "list"};
    for (const float value : {list.min.x, top, list.Size().x, list.Size().y})
        floor.push_back(std::to_string(std::lround(value)));
    return InTurns([&] { return MeasureScrollingList(display); }, floor, display, kRest);
}

} // namespace pennaro
