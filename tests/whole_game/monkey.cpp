/*
 * Plays weighted random moves on a running game, by way of an Expert player and its fake clock,
 * network and ads. Move() picks one move at a time; changing the language and resetting the game
 * first go through ReturnToLevelList(), because their taps begin at the level list. Nearly
 * everything is chosen by the same dice, so a draw that is added, dropped or reordered changes all
 * that follows for a given seed.
 */
#include "whole_game/monkey.h"

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/screen.h"
#include "gameplay/letters/color_letter_game.h"
#include "gameplay/letters/letter.h"
#include "gameplay/question/gameplay.h"
#include "localisation/rows.h"
#include "shell/dialogs/pop_up_manager.h"

#include <algorithm>

namespace pennaro {

void Monkey::Move()
{
    // The weights are relative and add up to 1007, so a weight of 3 comes up about seven times in
    // 2500 moves. Changing one of them shifts the share of the others.
    const std::pair<int, Action> moves[] = {
        {300, [this] { TapControl(); }},
        {50, [this] { TapAnywhere(); }},
        {380, [this] { PlayWithPurpose(); }},
        {30, [this] { Drag(); }},
        {15, [this] { player.Press(Key::back); }},
        {15, [this] { Type(); }},
        {170, [this] { Wait(); }},
        {6, [this] { player.GoToBackground(); }},
        {12, [this] { JumpInTime(); }},
        {10, [this] { UpsetNetwork(); }},
        {10, [this] { UpsetAds(); }},
        {2, [this] { SendGift(); }},
        {2, [this] { ResizeWindow(); }},
        {1, [this] { ChangeLanguage(); }},
        {1, [this] { ResetGame(); }},
        {3, [this] { Restart(); }},
    };
    // Half of the time a game in the background is left there and the draw goes on, so time jumps
    // and network trouble can meet it there too.
    if (TheEngine().IsInBackground() && Roll(2) == 0)
        return player.ComeBack();
    std::vector<int> weights;
    for (const auto& [weight, move] : moves)
        weights.push_back(weight);
    moves[std::discrete_distribution(weights.begin(), weights.end())(dice)].second();
}

Vec2 Monkey::AnyPoint()
{
    const Rect canvas = TheEngine().Canvas().Bounds();
    std::uniform_real_distribution<float> share;
    // The braces fix the order of the two draws, x before y.
    return Lerp(canvas.min, canvas.max, Vec2{share(dice), share(dice)});
}

/// One that a tap would reach, if a few tries find one.
void Monkey::TapControl()
{
    constexpr int kTries = 8;
    auto controls = TheEngine().Life().FindShown<TapHandler>();
    // While a dialog is open, only the controls inside the dialogs stay in the draw, so that the
    // few tries are not spent on what lies behind.
    if (const Node* dialogs = PopUpManager::Instance ? player.Find("popUps").Find("popUpParent") : nullptr;
        dialogs && dialogs->ChildCount() > 0)
        std::erase_if(controls, [dialogs](const TapHandler* control) { return !control->node.IsWithin(*dialogs); });
    for (int attempt = 0; attempt < kTries && !controls.empty(); ++attempt) {
        const TapHandler* control = controls[static_cast<std::size_t>(Roll(static_cast<int>(controls.size())))];
        // A control whose centre is covered by another costs a try. When no try succeeds, a single
        // frame still passes, so the move is not empty.
        if (const Vec2 place = control->node.CanvasBounds().Centre(); InputRouter::TapTarget(place) == control)
            return player.TapAt(place);
    }
    player.Frame();
}

void Monkey::TapAnywhere()
{
    player.TapAt(AnyPoint());
}

/// Chance alone would hardly ever solve a question, and so never see what follows.
void Monkey::PlayWithPurpose()
{
    const std::string number = std::to_string(Roll(3));
    const std::string onward[] = {"storeScreen/close", "imageToSkip",    "nextButton",  "championQuiz/enter",
                                  "question" + number, "level" + number, "championMenu"};
    // Earlier paths win over later ones. One that is seen is still passed over a quarter of the
    // time, which lets the later ones and the random taps below have their turn.
    for (const std::string& path : onward)
        if (player.Sees(path) && Roll(4) != 0)
            return player.TapAt(player.Find(path).CanvasBounds().Centre());
    if (!player.Sees("keyboard") || !TapRightLetter())
        TapControl();
}

bool Monkey::TapRightLetter()
{
    // Call it only with the keyboard on screen, as PlayWithPurpose() does, because it needs a
    // current Gameplay. Without an empty tile no key matches and the result is false.
    const auto tile = ColorLetterGame::NextEmptyIndex(*Gameplay::Instance->questionProgress);
    for (const Letter* key : TheEngine().Life().FindShown<Letter>()) {
        const Vec2 place = key->node.CanvasBounds().Centre();
        // Several keys may bear the wanted letter; the first one that a tap would really hit is
        // taken.
        if (tile && key->IsKeyBoard() && key->GetLetter() == ColorLetterGame::GetLetterInIndex(*tile) &&
            InputRouter::HitTest(place) == &key->node) {
            player.TapAt(place);
            return true;
        }
    }
    return false;
}

void Monkey::Drag()
{
    const Vec2 from = AnyPoint();
    player.Drag(from, AnyPoint() - from);
}

void Monkey::Type()
{
    // A blank, right-to-left letters, a line break with a quote, bytes that are not valid UTF-8,
    // and forty digits.
    constexpr std::array kTexts{"Ann", " ", "שלום", "é-\n\"", "\xFF\xFE", "0123456789012345678901234567890123456789"};
    player.Write(kTexts.at(static_cast<std::size_t>(Roll(kTexts.size()))));
    // Gives the keys from 1 up to and including enter, never the key with value 0.
    player.Press(Key(1 + Roll(static_cast<int>(Key::enter))));
}

void Monkey::Wait()
{
    player.Wait(Roll(8) == 0 ? 4s : 0.5s);
}

void Monkey::JumpInTime()
{
    // With an hour left in the day this is 3600, and the two jumps built on it land at 23:59:57
    // and 00:00:01, on either side of the change of day. The last jump turns the clock back.
    const std::int64_t untilMidnight =
        kSecondsPerDay - DateTime{player.platform.clock.now.unixSeconds, 0}.SecondOfDay();
    const std::array<std::int64_t, 6> jumps{
        300, 5 * kSecondsPerHour, untilMidnight - 3, untilMidnight + 1, 3 * kSecondsPerDay, -2 * kSecondsPerHour};
    const std::chrono::seconds jump(jumps.at(static_cast<std::size_t>(Roll(jumps.size()))));
    if (Roll(4) == 0)
        player.platform.clock.Advance(static_cast<double>(jump.count()));
    else
        player.StayAway(jump);
}

void Monkey::UpsetNetwork()
{
    FakeHttp& http = player.platform.http;
    // Rolls 0 to 3 bring one kind of trouble each; the other six of ten bring none. Since offline
    // is assigned on every call, an outage ends at the next call that does not roll 0.
    const int upset = Roll(10);
    http.Unscript();
    http.offline = upset == 0;
    if (upset == 1)
        http.Hang();
    else if (upset == 2)
        http.Answer("get_time", {.status = 503});
    else if (upset == 3)
        http.Answer("", {.status = 200, .body = "[{\"id\":"});
}

void Monkey::UpsetAds()
{
    FakeAds& ads = player.platform.ads;
    ads.viewing = Roll(2) == 0 ? FakeAds::Viewing::toTheEnd : FakeAds::Viewing(Roll(3));
    ads.unshowable.clear();
    for (const AdFormat format : {AdFormat::rewarded, AdFormat::interstitial, AdFormat::appOpen}) {
        ads.prices[format] = Roll(3000);
        if (Roll(2) == 0)
            ads.unshowable.insert(format);
    }
}

void Monkey::SendGift()
{
    // The amount runs from -50 to 349, so gifts of nothing and of less than nothing arrive too.
    if (player.Sees("menu"))
        player.platform.push.Send(
            {{"type", Roll(2) == 0 ? "coins" : "hints"}, {"data", std::to_string(Roll(400) - 50)}});
}

void Monkey::ResizeWindow()
{
    TheEngine().Display().Resize({static_cast<float>(300 + Roll(900)), static_cast<float>(500 + Roll(700))});
}

void Monkey::ChangeLanguage()
{
    ReturnToLevelList();
    player.Tap("settingsButton");
    player.Tap("settings/language");
    player.Tap("languages/" + std::string(Languagecontroller::language_code[GameLanguage(Roll(kLanguageCount))]));
    player.Tap("languages/ok");
}

void Monkey::ResetGame()
{
    ReturnToLevelList();
    player.Tap("settingsButton");
    player.Tap("settings/resetGame");
    player.Tap("resetGame/reset");
}

void Monkey::Restart()
{
    if (Roll(2) == 0)
        player.Kill();
    else
        player.Quit();
    player.Start();
    player.Wait(2s);
}

bool Monkey::IsAtRestOnLevelList() const
{
    // The order matters: the dialogs are counted only once the level list is on screen, when there
    // is a PopUpManager to ask.
    return player.CanTap("settingsButton") && player.Sees("levels") && PopUpManager::Instance->OpenCount() == 0;
}

void Monkey::ReturnToLevelList()
{
    constexpr int kPatience = 200;
    if (TheEngine().IsInBackground())
        player.ComeBack();
    // One calm look is not enough: two in a row must find the list at rest, with a wait between
    // them, and any other look sets the count back to zero. After 200 steps without that it
    // throws, which fails the calling test instead of looping forever.
    for (int step = 0, calmSteps = 0; calmSteps < 2; ++step) {
        if (step == kPatience)
            throw std::runtime_error("there is no way back to the level list");
        calmSteps = IsAtRestOnLevelList() ? calmSteps + 1 : 0;
        const std::array ways{"acceptButton", "tutorialFingerParent/level0", "quitChampion/quit"};
        const auto* way = std::ranges::find_if(ways, [this](const char* path) { return player.CanTap(path); });
        if (way != ways.end())
            player.Tap(*way);
        else if (!player.TryToDismissDialog())
            player.Press(Key::back);
        player.Wait(0.3s);
    }
}

} // namespace pennaro
