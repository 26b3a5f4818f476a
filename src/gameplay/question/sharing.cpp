/*
 * Puts together a text, the game's link and perhaps a picture, and hands them to the platform's
 * share sheet. A solved answer goes out with its sprite's pixels, or with none. A plea for help
 * needs a screenshot and is dropped if the capture fails.
 */
#include "gameplay/question/sharing.h"

#include "data/fire_store_data.h"
#include "engine/core/log.h"
#include "engine/draw/capture.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "services/analytics/events_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

void Share(std::string text, std::optional<Picture> picture)
{
    ThePlatform().Sharing().Share({std::move(text), FireStoreData::Instance().share_link, std::move(picture)}, {});
}

std::optional<Picture> Capture(const Node& area)
{
    if (!MainMenuController::instance->mainCanvas) {
        Log::Error("Canvas not found for the RectTransform elements.");
        return std::nullopt;
    }
    // The node's bounds are in canvas units, while the capture takes screen pixels.
    const Rect pixels = TheEngine().Display().CanvasToScreen().Apply(area.CanvasBounds());
    if (pixels.IsEmpty()) {
        Log::Error("Invalid dimensions calculated for the screenshot. Ensure RectTransforms are set up correctly.");
        return std::nullopt;
    }
    Picture screenshot = CaptureScreen(pixels);
    Log::Info("Screenshot captured successfully!");
    return screenshot;
}

} // namespace

void ShareAnswer(std::string_view answer, const SpriteRef& picture)
{
    MainMenuController::SoundClick();
    Share(Languagecontroller::Entry(Languagecontroller::share_text, answer),
          picture ? std::optional(*picture->Pixels()) : std::nullopt);
}

Task AskAFriend(Handle<Node> area)
{
    // Waits for the frame to be drawn, so that the capture reads a complete picture.
    co_await EndOfFrame();
    std::optional<Picture> screenshot = Capture(*area);
    if (!screenshot)
        co_return;
    const MainMenuController& menu = *MainMenuController::instance;
    // The indices count from 0 and the event from 1: level 0, question 4 is logged as
    // level-1_question-5.
    EventsManager::LogEventAskFriend(
        fmt::format("level-{}_question-{}", menu.currentLevelIndex + 1, menu.currentCelebIndex + 1));
    // Set only once there is a screenshot to send, and before the sheet opens.
    GameHelper::instance->pauseFromAds = true;
    Share(Languagecontroller::Entry(Languagecontroller::ask_a_friend_text), std::move(screenshot));
}

} // namespace pennaro
