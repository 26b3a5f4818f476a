#include "process_costs.h"
#include "resident_memory.h"

#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/scene/screen.h"
#include "engine/widgets/scroll_view.h"
#include "platform/desktop/system_clock.h"
#include "support/player.h"
#include "support/temporary_folder.h"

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
constexpr int kFlicks = 8;
constexpr int kFlickSteps = 4;
/// Between the moves of a flick, a frame's time.
constexpr std::chrono::duration<double> kFlickStep = 0.016s;
/// After each flick, before the next.
constexpr std::chrono::duration<double> kGlide = 0.7s;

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

/// Where the pointer is on the `step`th move of flick number `flick`, in the window's pixels down from its top: twice
/// up the list, then twice back, from the window's middle, where the list is.
int FlickedY(int flick, int step)
{
    constexpr int kMiddle = 480;
    constexpr int kStep = 60;
    const int direction = flick % 4 < 2 ? -1 : 1;
    return kMiddle + direction * kStep * step;
}

/// Flicks the list with the mouse, each left to glide out, for longer than is measured.
std::string Flicks()
{
    std::string flicks;
    for (int flick = 0; flick < kFlicks; ++flick) {
        flicks += fmt::format(" mousemove 270 {} mousedown 1", FlickedY(flick, 0));
        for (int step = 1; step <= kFlickSteps; ++step)
            flicks += fmt::format(" mousemove 270 {} sleep {}", FlickedY(flick, step), kFlickStep.count());
        flicks += fmt::format(" mouseup 1 sleep {}", kGlide.count());
    }
    return flicks;
}

double PercentOfACoreAsFlicked(const ChildProcess& process)
{
    const ChildProcess mouse({"sh", "-c", "xdotool " + Flicks()});
    std::this_thread::sleep_for(0.2s);
    return PercentOfACoreOver(process, kRest);
}

/// The list's offset in the window's pixels at each frame of the same flicks, played by the test driver's game: the
/// motion that its floor follows.
std::string ListOffsetsAsFlicked(Player& player)
{
    player.frameSeconds = 1.0f / 60;
    const auto& view = *player.Find("list").Get<ScrollView>();
    const Transform toScreen = TheEngine().Display().CanvasToScreen();
    const auto inWindow = [&](int y) { return Vec2{270, player.screenSize.y - static_cast<float>(y)}; };
    const auto glideFrames = static_cast<int>(std::lround(kGlide.count() / player.frameSeconds));
    std::string offsets;
    const auto frame = [&] {
        player.Frame();
        offsets +=
            fmt::format("{}\n", std::lround(toScreen.Apply(Vec2{0, view.Offset()}).y - toScreen.Apply(Vec2{}).y));
    };
    for (int flick = 0; flick < kFlicks; ++flick) {
        TheEngine().Input().Post(PointerDown{inWindow(FlickedY(flick, 0))});
        for (int step = 1; step <= kFlickSteps; ++step) {
            TheEngine().Input().Post(PointerMoved{inWindow(FlickedY(flick, step))});
            frame();
        }
        TheEngine().Input().Post(PointerUp{inWindow(FlickedY(flick, kFlickSteps))});
        for (int glide = 0; glide < glideFrames; ++glide)
            frame();
    }
    return offsets;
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

/// Of a floor that has settled, a core's use in percent.
using FloorMeasure = std::function<double(const ChildProcess& floor)>;

BesideFloor InTurns(const std::function<double()>& game, const Command& floor, const VirtualDisplay& display,
                    const FloorMeasure& measure)
{
    std::array<double, kFloorRuns> games{};
    std::array<double, kFloorRuns> floors{};
    for (std::size_t run = 0; run < kFloorRuns; ++run) {
        games.at(run) = game();
        display.WaitUntilDark();
        const ChildProcess process(floor);
        display.WaitUntilLit();
        std::this_thread::sleep_for(kFloorSettling);
        floors.at(run) = measure(process);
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
    return PercentOfACoreAsFlicked(process);
}

BesideFloor NewPlayerBesideFloor(const VirtualDisplay& display)
{
    return InTurns([&] { return MeasureNewPlayer(display); }, {BARE_SCREEN_PROGRAM, "finger"}, display,
                   [](const ChildProcess& floor) { return PercentOfACoreOver(floor, kRest); });
}

BesideFloor TurningWheelBesideFloor(const VirtualDisplay& display)
{
    return InTurns([&] { return MeasureTurningWheel(display).percentOfACore; }, {BARE_SCREEN_PROGRAM, "wheel"}, display,
                   [](const ChildProcess& floor) { return PercentOfACoreOver(floor, kTurning); });
}

BesideFloor ScrollingListBesideFloor(const VirtualDisplay& display)
{
    Player player;
    player.content.UseEverything();
    player.Launch();
    // In the window's pixels, from the top left corner, as the floor takes them.
    const Rect list = TheEngine().Display().CanvasToScreen().Apply(player.Find("list").CanvasBounds());
    const float top = player.screenSize.y - list.max.y;
    const TemporaryFolder folder;
    folder.Write("offsets", ListOffsetsAsFlicked(player));
    player.Quit();
    Command floor{BARE_SCREEN_PROGRAM, "list"};
    for (const float value : {list.min.x, top, list.Size().x, list.Size().y})
        floor.push_back(std::to_string(std::lround(value)));
    floor.push_back(folder.Path() + "/offsets");
    return InTurns([&] { return MeasureScrollingList(display); }, floor, display, PercentOfACoreAsFlicked);
}

} // namespace pennaro
