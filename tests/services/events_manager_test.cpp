/*
 * Logs analytics events, or emits the save store's signals, and compares what the platform's
 * analytics recorded with readable lines. The fixture first sets the Firebase flag, because events
 * logged while it is false never arrive. Sent() then flattens the recorded events in the order
 * they came, so the tests check names, parameters and sequence together.
 */
#include "app/connections.h"
#include "data/content/fire_base.h"
#include "data/game_data.h"
#include "data/save/save_manager.h"
#include "services/analytics/events_manager.h"
#include "support/platform_stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using namespace EventsManager;
using testing::ElementsAre;

class AnalyticsEvents : public testing::Test, public PlatformStage {
protected:
    AnalyticsEvents() { *FireBase::isFirebaseInit = true; }

    std::vector<std::string> Sent() const
    {
        std::vector<std::string> lines;
        for (const auto& event : platform.analytics.events) {
            // The reference lets the parameters be appended in place; it is used up before the
            // next emplace_back could move the strings.
            std::string& line = lines.emplace_back(event.name);
            for (const auto& [name, value] : event.parameters)
                line += " " + name + "=" + value;
        }
        return lines;
    }
};

TEST_F(AnalyticsEvents, AreLostUntilTheServicesAreUp)
{
    *FireBase::isFirebaseInit = false;
    // This event is dropped, not queued: a queued one would stand before first_spin in the result.
    LogEventRateUs(5);
    *FireBase::isFirebaseInit = true;
    LogEventWithLanguageParameter(EventFirstSpin);

    EXPECT_THAT(Sent(), ElementsAre("first_spin language=en database=data_worldwide"));
}

TEST_F(AnalyticsEvents, CarryTheirOwnValuesAndThenTheLanguageOfTheMoment)
{
    LogEventQuestionFinish(12, "PERU");
    // The language is read as an event is logged, so the line above keeps en while the later ones
    // say id.
    GameData::Instance().currentLanguage = 11;
    LogEventAdSource("adapter", "inter");
    LogEventUserStatus();
    LogEventAskFriend("level-1_question-2");

    EXPECT_THAT(Sent(), ElementsAre("finish_question count=12 answer=PERU language=en database=data_worldwide",
                                    "ad_source from=inter source=adapter language=id database=data_worldwide",
                                    "user_status first_version=none version=1.0.0 language=id database=data_worldwide",
                                    "ask_friend from=level-1_question-2 language=id"));
}

TEST_F(AnalyticsEvents, ReportTheSaveStoresTroubles)
{
    const Object owner;
    ConnectFolders(owner);

    // The load trouble goes out without parameters, while the text given to saveFailed arrives as
    // "from".
    SaveManager::loadedFromExtraFile.Emit();
    SaveManager::saveFailed.Emit("full");

    EXPECT_THAT(Sent(), ElementsAre("error_load_from_extra_file",
                                    "error_while_saving from=full language=en database=data_worldwide"));
}

} // namespace
} // namespace pennaro
