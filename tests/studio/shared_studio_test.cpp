#include "data/game_data.h"
#include "shell/game_helper.h"
#include "support/loopback_studio.h"
#include "support/rivals.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;

class SharedStudio : public testing::Test {
protected:
    /// A whole game on a device of its own, from its launch to the names that it sees on the all-time list.
    std::vector<std::string> Play(const std::string& name, int stars)
    {
        Player player;
        player.platform.device.info.uniqueId = "device-of-" + name;
        player.platform.http.server = [this](const HttpRequest& request) { return loopback.Exchange(request); };
        player.Launch([stars](GameData&, LevelsDataBase& progress) { progress.stars = stars; });
        EXPECT_EQ(GameHelper::instance->internetState, InternetState::yesApi);
        EXPECT_EQ(GameData::Instance().countryCode, "PE");

        OpenLeaderBoard(player);
        player.Write(name);
        player.Tap("userName/ok");
        AwaitLeaderBoard(player);
        player.Tap("allTime");
        AwaitLeaderBoard(player);
        return ListedNames(player);
    }

    FakeClock clock;
    LoopbackStudio loopback{clock};
};

TEST_F(SharedStudio, TwoGamesMeetOnOneLeaderboardOverRealHttp)
{
    EXPECT_THAT(Play("ANA", 7), ElementsAre("ANA"));
    EXPECT_THAT(Play("BEN", 12), ElementsAre("BEN", "ANA"));
}

} // namespace
} // namespace pennaro
