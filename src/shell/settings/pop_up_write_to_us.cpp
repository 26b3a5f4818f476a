/*
 * Shows how much of the message field is used, and on "ok" closes the pop-up and sends the message
 * if one may still go. That depends on isWriteToUs in GameData and on a switch in FireStoreData.
 * Send sets the flag before the request starts, and the request's callback writes the outcome back
 * into it.
 */
#include "shell/settings/pop_up_write_to_us.h"

#include "data/content/fire_store_init.h"
#include "data/device_clock.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/language_codes.h"
#include "localisation/languagecontroller.h"
#include "platform/studio_fields.h"
#include "shell/game_helper.h"

#include <fmt/core.h>

#include <algorithm>

namespace pennaro {
namespace {

constexpr int kShortestMessage = 2;

// Checked while building, so a code of another length added to kLanguageCodes stops the build
// here.
static_assert(std::ranges::all_of(kLanguageCodes, [](std::string_view code) {
    return code.size() == StudioFields::kLanguageCodeLength;
}));
static_assert(NameOf(DataBase::data_worldwide).size() <= StudioFields::kDatabaseNameLength);

void Send(std::string_view message)
{
    GameData& player = GameData::Instance();
    const DateTime sentAt = GameHelper::instance->currentDate.value_or(Utilities::GetDateTimeNow());
    // Counted as sent while it is on its way, and given back if it does not arrive.
    player.isWriteToUs = true;
    // The callback captures nothing and looks GameData up afresh, because the pop-up has already
    // been closed when the answer comes.
    FireStoreInit::WriteUserData(Languagecontroller::LanguageCode(), NameOf(player.currentDataBase), message,
                                 sentAt.unixSeconds, [](bool written) { GameData::Instance().isWriteToUs = written; });
}

} // namespace

PopUpWriteToUs::PopUpWriteToUs(Binding& binding) : PopUp(binding)
{
    inputField->changed.Connect(*this, [this](const std::string&) { ShowLength(); });
    OnClick("ok", &PopUpWriteToUs::OkClick);
}

void PopUpWriteToUs::OnFirstShown()
{
    ShowLength();
    inputField->Focus();
}

void PopUpWriteToUs::ShowLength() const
{
    charLimit->SetText(fmt::format("{}/{}", inputField->Length(), inputField->Limit()));
}

void PopUpWriteToUs::OkClick()
{
    // Closed whatever the checks below decide, so a message that is too short or comes second
    // looks no different to the player.
    ClosePopUp();
    const bool mayWrite = !GameData::Instance().isWriteToUs && FireStoreData::Instance().isWriteToUsActive;
    if (mayWrite && inputField->Length() >= kShortestMessage)
        Send(inputField->Content());
}

} // namespace pennaro
