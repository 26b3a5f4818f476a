/*
 * Works the settings dialog by taps and checks what it leaves in the saved record, the fake audio
 * and the fake platform. Open launches the game, after an optional preparation of the record and
 * the content database, and then opens the dialog. Several tests relaunch or reset the game
 * afterwards, so what they read has been through a save and a load. Global lookups such as
 * FirstQuestion need a launched game, or the preparation that runs during the launch.
 */
#include "data/content_queries.h"
#include "localisation/languagecontroller.h"
#include "shell/settings/pop_up_statistics.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

using Music = FakeAudio::Music;

class SettingsDialog : public testing::Test {
protected:
    static QuestionProgress& FirstQuestion() { return *Utilities::GetCurrentDataBase()->levelProgresses[0]->levels[0]; }

    void Open(const Player::Preparation& prepare = {})
    {
        player.Launch(prepare);
        player.Tap("settingsButton");
    }

    int ClicksOf(const std::string& button)
    {
        // Heard counts from the beginning of the test, so the clicks of one tap are the
        // difference.
        const int before = player.Heard("click");
        player.Tap("settings/" + button);
        return player.Heard("click") - before;
    }

    void Reset()
    {
        player.Tap("settings/resetGame");
        player.Tap("resetGame/reset");
        // Waiting for the loading screen first makes sure that the menu awaited next is the
        // reloaded one, not the one still on show.
        player.WaitFor("loading");
        player.WaitForMenu();
    }

    Player player;
};

TEST_F(SettingsDialog, SwitchesClickAsTheyShouldAndSurviveARestart)
{
    Open();
    // The order matters, as each tap flips a switch that began as on. A click depends on the sound
    // setting before the tap, so turning sound off still clicks and turning it on does not. The
    // last two taps are silent because sound is off by then. Three taps on each switch leave all
    // three off.
    for (const auto& [button, clicks] : {std::pair{"sound", 1},
                                         {"sound", 0},
                                         {"music", 1},
                                         {"music", 0},
                                         {"vibration", 1},
                                         {"vibration", 1},
                                         {"sound", 1},
                                         {"music", 0},
                                         {"vibration", 0}})
        EXPECT_EQ(ClicksOf(button), clicks) << button;
    EXPECT_FALSE(player.platform.haptics.enabled);

    // Turned on by hand, so that only the saved setting can turn it off again during the relaunch.
    player.platform.haptics.enabled = true;
    player.Relaunch();
    EXPECT_FALSE(GameData::Instance().isSoundOn);
    EXPECT_FALSE(player.platform.haptics.enabled);
    EXPECT_EQ(player.audio.music, Music::stopped);
}

TEST_F(SettingsDialog, MusicFadesWithItsSwitchAndRestsInTheBackground)
{
    Open();
    player.Wait(2s);
    EXPECT_EQ(player.audio.volume, 0.5f);
    player.GoToBackground();
    EXPECT_EQ(player.audio.music, Music::paused);
    player.ComeBack();

    player.Tap("settings/music");
    // About halfway through the fade: the volume has gone from 0.5 to roughly 0.25, with a
    // tolerance for the length of a frame.
    player.Wait(0.76s);
    EXPECT_NEAR(player.audio.volume, 0.25f, 0.03f);
    // Switched on again in the middle of the fade, which must not go on to stop the music.
    player.Tap("settings/music");
    player.Wait(2s);
    EXPECT_EQ(player.audio.music, Music::playing);

    player.Tap("settings/music");
    player.Wait(2s);
    // Coming back from the background resumes paused music, but must not start music that is
    // switched off.
    player.StayAway(1min);
    EXPECT_EQ(player.audio.music, Music::stopped);
}

TEST_F(SettingsDialog, StaysOpenForItsPagesAndTheToken)
{
    Open();
    player.Tap("settings/privacy");
    player.Tap("settings/terms");
    player.Tap("settings/version");
    player.Wait(0.4s);

    // The label can be read only if the three taps before it have left the dialog open.
    EXPECT_EQ(player.Reads("settings/version/text"), "V1.31.0");
    EXPECT_EQ(player.platform.device.clipboard, "push-token");
    EXPECT_EQ(player.platform.device.openedUrls,
              (std::vector{std::string(GameConsts::PRIVACY_POLICY), std::string(GameConsts::TERMS_OF_USE)}));
}

TEST_F(SettingsDialog, OnlyAConfirmedChangeOfLanguageRestartsTheLetters)
{
    Open([](GameData&, LevelsDataBase&) { FirstQuestion().word = U"PERU"; });
    player.Tap("settings/language");
    player.Tap("languages/ru");
    // Closing drops the choice of ru. The ok further down then confirms the language already in
    // use, so there is no reload and the letters stay.
    player.Tap("languages/close");
    player.Tap("settingsButton");
    player.Tap("settings/language");
    player.Tap("languages/ok");
    EXPECT_FALSE(player.Sees("faderImage"));
    EXPECT_TRUE(FirstQuestion().word);

    player.Tap("settingsButton");
    player.Tap("settings/language");
    player.Tap("languages/ru");
    player.Tap("languages/ok");
    EXPECT_TRUE(player.Sees("faderImage"));
    player.WaitForMenu();
    EXPECT_EQ(Languagecontroller::CurrentLanguage(), GameLanguage::russion);
    // The letters typed so far belong to the old language, so a real change clears them.
    EXPECT_FALSE(FirstQuestion().word);
    EXPECT_EQ(player.audio.music, Music::playing);
}

TEST_F(SettingsDialog, StatisticsAddUpTheLevels)
{
    // Solved is 3 + 1 = 4 of the 9 questions in the content, which leaves 5 and gives 4 / 9 = 44.4
    // percent. Completed counts levels in the done state, so the second level adds to solved but
    // not to completed.
    Open([](GameData& record, LevelsDataBase& database) {
        record.totalHintUsed = 12'000;
        record.totalFails = 7;
        database.levelProgresses[0]->doneCount = 3;
        database.levelProgresses[0]->levelState = LevelState::done;
        database.levelProgresses[1]->doneCount = 1;
    });
    player.Tap("showStatistics");

    for (const auto& [row, figure] : {std::pair{"total", "9"},
                                      {"solved", "4"},
                                      {"unsolved", "5"},
                                      {"progress", "44.4"},
                                      {"hints", "12000"},
                                      {"fails", "7"},
                                      {"completed", "1"}})
        EXPECT_EQ(player.Reads(std::string("statistics/") + row + "/amount"), figure) << row;
    // 1 of 16 is 6.25, which plain printf rounding would show as 6.2; the half must go up. An
    // empty total gives 0.0 instead of a division by zero.
    EXPECT_EQ(PercentText(1, 16), "6.3");
    EXPECT_EQ(PercentText(0, 0), "0.0");
}

TEST_F(SettingsDialog, AResetWipesTheProgressAndKeepsThePurse)
{
    QuestionProgress untouched;
    Open([&untouched](GameData& record, LevelsDataBase& database) {
        record.coins = 555;
        record.isTikTokPrizeCollect = record.isYoutubePrizeCollect = true;
        database.stars = database.questionSolved = database.allTimeStars = database.weekStars = 9;
        database.levelProgresses[0]->doneCount = 1;
        database.levelProgresses[3]->isVip = true;
        QuestionProgress& question = FirstQuestion();
        // Copied before the changes below, with the 8 lives that a reset gives back, so that one
        // comparison at the end covers all the fields of the question.
        untouched = question;
        untouched.lifeNum = 8;
        question.isDone = true;
        question.word = U"PERU";
        question.paintFlagAnswer.emplace();
        question.lifeNum = 2;
        question.timeNextLifeURL = question.timeNextLifeLocal = 2'000'000'000;
    });
    Reset();

    const LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    using enum LevelState;
    // The first level is open from the start and the fourth because it is VIP; those between wait
    // for stars again.
    for (std::size_t index = 0; const LevelState state : {progress, locked, locked, progress})
        EXPECT_EQ(database.levelProgresses[index++]->levelState, state);
    EXPECT_EQ(database.stars + database.questionSolved + database.allTimeStars + database.weekStars, 0);
    EXPECT_EQ(database.levelProgresses[0]->doneCount, 0);
    EXPECT_EQ(FirstQuestion(), untouched);
    EXPECT_EQ(player.Reads("topBar/coins/amount"), "555");
    // The reset treats the two prizes differently: the first can be collected again, the second
    // stays collected.
    EXPECT_FALSE(GameData::Instance().isTikTokPrizeCollect);
    EXPECT_TRUE(GameData::Instance().isYoutubePrizeCollect);
    EXPECT_EQ(player.platform.consent.formRequests, 1);
    EXPECT_EQ(player.platform.http.RequestsTo("get_time").size(), 1);

    player.Tap("level0");
    player.Tap("question1");
    player.WaitFor("gamePlay");
    EXPECT_EQ(player.Reads("hearts/count"), "8/8");
}

TEST_F(SettingsDialog, AResetComesBackToTheMenuWithoutTheCloudToo)
{
    player.log.AllowErrors("");
    // Set before the launch, so both the first loading and the one after the reset have to get
    // past the failing check.
    player.platform.cloud.throwing = {FakeCloud::Call::checkDependencies};
    Open();
    Reset();

    EXPECT_TRUE(player.CanTap("settingsButton"));
}

} // namespace
} // namespace pennaro
