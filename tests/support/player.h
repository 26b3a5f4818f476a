#pragma once

#include "data/game_data.h"
#include "engine/input/input_event.h"
#include "engine/scene/node.h"
#include "localisation/game_language.h"
#include "support/fakes/fake_audio.h"
#include "support/fakes/fake_platform.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"
#include "support/test_content.h"

#include <chrono>

namespace pennaro {

using namespace std::chrono_literals;

class App;
class Studio;

/// Plays the real game without a window, on a virtual clock, against a real studio and fakes of everything else.
///
/// Widgets are named by paths such as "hearts/count", among those that are shown. What a real player could not do
/// throws, which fails the test.
class Player {
public:
    using Duration = std::chrono::duration<float>;
    using Preparation = std::function<void(GameData&, LevelsDataBase&)>;

    Player();
    ~Player();

    /// Starts the process, at the boot scene.
    void Start();
    /// Plays up to the level list as someone who is past the first launch, the tutorials and the rating prompts and
    /// has had today's reward. The preparation changes the records just before the menu starts.
    void Launch(const Preparation& prepare = {});
    void WaitForMenu();
    void Quit();
    /// Ends the process without its quit step, as a crash does.
    void Kill();
    /// Quits, starts again on the same files and waits for the menu.
    void Relaunch();
    void GoToBackground();
    void ComeBack();
    /// Goes to the background, lets the clocks run on and returns.
    void StayAway(std::chrono::seconds time);

    /// Plays a frame once the work sent off the main thread has ended, as if it took no time: the frames here come far
    /// faster than in a window.
    void Frame();
    void Wait(Duration time);
    void WaitUntil(const std::function<bool()>& condition, Duration limit = 20s);
    void WaitFor(std::string_view path, Duration limit = 20s);

    /// Scrolls to the button if need be, and gives a passing blocker a second to clear.
    void Tap(std::string_view path);
    void Tap(Node& button);
    void ScrollIntoView(Node& target);
    void TapAt(Vec2 canvasPoint);
    void Drag(Vec2 canvasPoint, Vec2 distance);
    void Press(Key key);
    /// On the real keyboard, into the focused input.
    void Write(std::string text);

    bool Sees(std::string_view path) const { return Lookup(path) != nullptr; }
    /// Whether a tap would reach the button now, and the button would answer.
    bool CanTap(std::string_view path) const;
    static bool CanTap(Node& button);
    Node& Find(std::string_view path) const;
    std::string Reads(std::string_view path) const;
    /// How often a sound id has played.
    int Heard(std::string_view soundId) const;
    void Screenshot(const std::string& file);

    /// Plays a frame of every player. The benchmarks put in one that also draws it and times it.
    static std::function<void(Player&)> playFrame;

    // What the next start will use.
    TestContent content;
    GameLanguage language = GameLanguage::english;
    Vec2 screenSize{540, 960};
    std::uint64_t seed = 1;
    float frameSeconds = 0.04f;

    LogWatch log;
    TemporaryFolder assets;
    TemporaryFolder data;
    FakeAudio audio;
    /// Outlives the game's process, with its clock and its scripts.
    FakePlatform platform{data.Path()};
    std::unique_ptr<Studio> studio;

private:
    static Node* Lookup(std::string_view path);
    void BecomeSeasoned(GameData& record) const;

    std::unique_ptr<App> app;
};

} // namespace pennaro
