/*
 * Opens the dialogs whose text goes to the studio and compares the limit of their input fields
 * with the length the studio keeps.
 */
#include "platform/studio_fields.h"

#include "engine/widgets/text_input.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

/// An entry whose text the game sends the studio.
struct SentEntry {
    std::string_view path;
    std::function<void()> open;
    std::size_t studioKeeps;
};

TEST(StudioFields, NoDialogLetsThePlayerTypeMoreThanTheStudioKeeps)
{
    const SentEntry entries[] = {
        {"userName/input", [] { PopUpManager::Instance->OpenUserNamePopUp(); }, StudioFields::kUserNameLength},
        {"writeToUs/inputField", [] { PopUpManager::Instance->OpenWriteToUsPopUp(); }, StudioFields::kFeedbackLength},
    };
    for (const SentEntry& entry : entries) {
        // A new game for each entry, so the dialog opened before cannot be in the way.
        Player player;
        player.Launch();
        entry.open();
        player.Wait(0.4s);
        const TextInput& input = *player.Find(entry.path).Get<TextInput>();
        // A lower limit passes too; a negative one would become huge in the cast and fail.
        EXPECT_LE(static_cast<std::size_t>(input.Limit()), entry.studioKeeps) << entry.path;
    }
}

} // namespace
} // namespace pennaro
