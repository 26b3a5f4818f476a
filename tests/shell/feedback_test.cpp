/*
 * Writes to the studio through the real dialog and inspects the requests that reach the fake HTTP
 * service. Send() plays the whole exchange, and isWriteToUs records that the one message of an
 * installation has been used.
 */
#include "data/fire_store_data.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class FeedbackDialog : public testing::Test {
protected:
    void Send(const std::string& message)
    {
        PopUpManager::Instance->OpenWriteToUsPopUp();
        // Lets the dialog finish opening before the text is typed; the wait at the end does the
        // same for closing.
        player.Wait(0.4s);
        player.Write(message);
        player.Tap("writeToUs/ok");
        player.Wait(0.4s);
    }

    std::vector<HttpRequest> Sent() const { return http.RequestsTo("WriteToUs"); }

    Player player;
    FakeHttp& http = player.platform.http;
};

TEST_F(FeedbackDialog, CountsCharactersUpToItsLimit)
{
    player.Launch();
    PopUpManager::Instance->OpenWriteToUsPopUp();
    player.Frame();
    EXPECT_EQ(player.Reads("charLimit"), "0/250");
    // Three characters but six bytes in UTF-8, so a count of bytes would show here.
    player.Write("Ещё");
    EXPECT_EQ(player.Reads("charLimit"), "3/250");
    player.Write(std::string(300, 'a'));
    EXPECT_EQ(player.Reads("charLimit"), "250/250");
}

TEST_F(FeedbackDialog, SendsOneRealMessagePerInstallation)
{
    player.language = GameLanguage::french;
    player.Launch();
    // One character in two bytes, too short to be sent and not counted as the one message.
    Send("é");
    // With the answer held back, the next attempt meets a message still under way and must not
    // send a second.
    http.Hang("WriteToUs");
    Send("Bravo");
    Send("While the first is on its way");
    http.Unscript("WriteToUs");
    player.Frame();
    // The mark outlives a restart, so the message of another day is refused too.
    player.Relaunch();
    Send("Another day");

    ASSERT_EQ(Sent().size(), 1);
    EXPECT_EQ(Sent()[0].body, R"({"Language":"fr","Database":"data_worldwide","Text":"Bravo"})");
}

TEST_F(FeedbackDialog, SendsNothingWhileTheStudioHasSwitchedItOff)
{
    player.Launch();
    FireStoreData::Instance().isWriteToUsActive = false;
    Send("Hello");

    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(GameData::Instance().isWriteToUs);
}

TEST_F(FeedbackDialog, AFailedWriteMayBeRepeatedAndTheDeviceClockCanDateIt)
{
    player.log.AllowErrors("");
    // The failed attempt still appears among the requests, hence two in the end, but it does not
    // use up the message.
    http.offline = true;
    player.Launch();
    Send("Lost");
    http.offline = false;
    Send("Found");

    ASSERT_EQ(Sent().size(), 2);
    const std::string url = Sent()[1].url;
    // The last part of the address is the time in Unix seconds. One second of tolerance covers the
    // frames that pass after sending.
    EXPECT_LE(std::abs(std::stoll(url.substr(url.rfind('/') + 1)) - player.platform.clock.now.unixSeconds), 1);
    EXPECT_TRUE(GameData::Instance().isWriteToUs);
}

TEST_F(FeedbackDialog, WithoutADatabaseTheMessageIsNotUsedUp)
{
    player.log.AllowErrors("");
    // Opening the database throws, so nothing is delivered and the player may still write later.
    player.platform.cloud.throwing = {FakeCloud::Call::openDatabase};
    player.Launch();
    Send("Hello");

    EXPECT_FALSE(GameData::Instance().isWriteToUs);
}

} // namespace
} // namespace pennaro
