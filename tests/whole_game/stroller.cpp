/*
 * Walks through the main parts of the game by tapping what is there and passing by what is not,
 * since damaged data may have removed any of it. ReachMenu() must succeed before Stroll(), because
 * Enter() relies on the menu controller. Enter() clears the dialogs and returns to the level list
 * before each part, so one that ended halfway does not block the next.
 */
#include "whole_game/stroller.h"

#include "engine/engine.h"
#include "gameplay/letters/letter.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {

void Stroller::ReachMenu()
{
    // Whichever comes first ends the wait: the menu or the terms to accept.
    WaitUntil([this] { return MainMenuController::instance || CanTap("acceptButton"); }, 60s);
    if (TryTap("acceptButton"))
        Tap("languages/ok");
    WaitForMenu();
}

void Stroller::Stroll()
{
    for (const char* level : {"level1", "level2"})
        if (Enter(level) && TryTap("question1"))
            PlayQuestion();
    if (Enter("topBar/coins"))
        TryTap("closeStore");
    if (Enter("wheelButton") && TryTap("spinButton"))
        Wait(6s);
    if (Enter("leaderBoardMenu"))
        TryTap("local");
    if (Enter("championMenu")) {
        TryTap("enterScreen/enter");
        PlayQuestion();
    }
    // The next day's reward comes up on the way to the settings.
    StayAway(24h);
    if (Enter("settingsButton"))
        TryTap("settings/statistics");
    DismissDialogs();
}

bool Stroller::TryTap(std::string_view path)
{
    if (!Sees(path))
        return false;
    Node& button = Find(path);
    // The centre is read only after the scrolling has settled, because scrolling moves the button.
    ScrollIntoView(button);
    TheEngine().Settle();
    TapAt(button.CanvasBounds().Centre());
    Wait(1s);
    return true;
}

bool Stroller::Enter(std::string_view button)
{
    DismissDialogs();
    MainMenuController& menu = *MainMenuController::instance;
    if (menu.CurrentScreen() != Screens::levels) {
        // Goes back through the controller and not by taps, so a screen whose exit is missing
        // cannot hold up the stroll.
        menu.isChampionEnter = false;
        menu.GoToScreen(Screens::levels);
        Wait(1s);
        DismissDialogs();
    }
    return TryTap(button);
}

void Stroller::PlayQuestion()
{
    if (Sees("keyboard"))
        TryLetters();
    else if (Sees("paintBoard"))
        TryPaint();
    // Enough hints to solve a short answer.
    for (int hint = 0; hint < 4 && CanTap("hint"); ++hint) {
        TryTap("hint");
        // Closes the store in case the tap opened it.
        TryTap("closeStore");
    }
    Wait(2s);
    TryTap("imageToSkip");
    Wait(3s);
    TryTap("claimButton");
    TryTap("nextButton");
}

/// The first keys there are, which hardly ever spell the answer.
void Stroller::TryLetters()
{
    for (int tap = 0; tap < 8 && Sees("keyboard") && !Sees("imageBlock"); ++tap) {
        for (Node* cell : Find("keyboard").Children()) {
            // Skips cells without a letter and keys already disabled, so each round taps the first
            // key still usable, up to eight in all.
            if (Node* key = cell->Find("letter");
                key && key->Get<Letter>()->GetColorState() != ColorLetterState::disable) {
                TapAt(key->CanvasBounds().Centre());
                break;
            }
        }
    }
    Wait(2s);
}

/// One colour all over.
void Stroller::TryPaint()
{
    if (!TryTap("pot0") || !Sees("paintBoard/paintFlag"))
        return;
    // Each region is tested just before its tap, and one that cannot be tapped is left unpainted.
    for (Node* region : Find("paintBoard/paintFlag").Children())
        if (CanTap(*region))
            Tap(*region);
    WaitForVerdict();
}

} // namespace pennaro
