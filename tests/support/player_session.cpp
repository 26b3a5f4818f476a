/*
 * Starts, pauses and ends the App, while the studio, the platform and the folders belong to the
 * Player and so outlast it. Each wait comes down to Frame(), which finishes background work and
 * then calls playFrame to poll the platform and advance the engine. Time is therefore virtual, and
 * limits count frames, not real seconds.
 */
#include "support/player.h"

#include "app/app.h"
#include "data/content_queries.h"
#include "engine/scene/scene_stack.h"
#include "engine/tasks/off_main_thread.h"
#include "shell/boot/scene_controller.h"
#include "shell/game_helper.h"
#include "studio/studio.h"
#include "support/stage.h"

namespace pennaro {

std::function<void(Player&)> Player::playFrame = [](Player& player) {
    player.platform.Poll(player.frameSeconds);
    TheEngine().Update(player.frameSeconds);
    TheEngine().EndFrame();
};

Player::Player()
{
    // Shares the platform's clock, so advancing it moves the studio's time as well.
    studio = std::make_unique<Studio>(StudioSetup{":memory:", FoldersWith(assets), platform.clock, "US"});
    platform.http.server = [this](const HttpRequest& request) { return studio->Answer(request); };
}

Player::~Player() = default;

void Player::Start()
{
    assets.Write("db.json", content.Text());
    // Each start takes the next seed: with the default of 1, a relaunch runs on 2.
    app = std::make_unique<App>(FoldersWith(assets), screenSize, seed++, audio);
    Frame();
}

void Player::Launch(const Preparation& prepare)
{
    Start();
    BecomeSeasoned(GameData::Instance());
    WaitUntil([] { return GameHelper::instance->isGameInit; });
    if (prepare)
        prepare(GameData::Instance(), *Utilities::GetCurrentDataBase());
    WaitForMenu();
}

void Player::BecomeSeasoned(GameData& record) const
{
    // Taken from the fake clock, so that the reward counts as today's whatever the real date is.
    const DateTime today{platform.clock.Now().unixSeconds, 0};
    record.isFirstEnter = false;
    record.currentLanguage = static_cast<int>(language);
    record.isFinishTutorial = record.isFingerTutorial = record.isPaintTutorial = record.isLifeTutorial = true;
    record.isRateUs = true;
    record.dayOfYear = today.DayOfYear();
    record.year = today.Year();
    record.dailyRewardDays = 1;
}

void Player::WaitForMenu()
{
    WaitUntil([this] { return TheEngine().Scenes().CurrentNumber() == kMenuScene && !Sees("faderImage"); }, 60s);
}

void Player::Quit()
{
    app->engine.Quit();
    Kill();
}

void Player::Kill()
{
    app.reset();
    platform.EndProcess();
}

void Player::Relaunch()
{
    Quit();
    Start();
    WaitForMenu();
}

void Player::GoToBackground()
{
    TheEngine().Leave(Absence::windowInactive);
    Frame();
}

void Player::ComeBack()
{
    TheEngine().Return(Absence::windowInactive);
    constexpr int kFramesOfATimeRequest = 4;
    for (int frame = 0; frame < kFramesOfATimeRequest; ++frame)
        Frame();
}

void Player::StayAway(std::chrono::seconds time)
{
    GoToBackground();
    // The clock jumps without frames: an hour away would otherwise take 90,000 of them at 0.04 s.
    platform.clock.Advance(static_cast<double>(time.count()));
    ComeBack();
}

void Player::Wait(Duration time)
{
    // Rounded, as a float quotient can fall just short of a whole number: 0.4 s at 0.04 s gives 10
    // frames. Less than half a frame plays none.
    for (long frames = std::lround(time.count() / frameSeconds); frames > 0; --frames)
        Frame();
}

void Player::Frame()
{
    FinishWorkOffTheMainThread();
    playFrame(*this);
}

void Player::WaitUntil(const std::function<bool()>& condition, Duration limit)
{
    for (Duration waited{0}; !condition(); waited += Duration(frameSeconds)) {
        if (waited > limit)
            throw std::runtime_error("what the player waited for never came");
        Frame();
    }
}

void Player::WaitFor(std::string_view path, Duration limit)
{
    for (Duration waited{0}; waited < limit && !Sees(path); waited += Duration(frameSeconds))
        Frame();
    // Throws if the path is still not shown at the limit.
    Find(path);
}

} // namespace pennaro
