/*
 * Runs the leaderboard client on a fake platform, with time moved by hand in 0.02 s frames. A test
 * queues calls on the client, lets frames pass so that they go out as one batch, and then reads
 * the posted body or the callbacks noted in heard. Server answers are prepared before the calls
 * they belong to, because the batch leaves in the first frame when no other went out within the
 * last second. Request ids count on through a test, so prepared answers have to name the right
 * ones.
 */
#include "meta/leaderboard/quillmere_api.h"

#include "data/game_data.h"
#include "engine/markup/component_types.h"
#include "studio/studio.h"
#include "support/blank_painter.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kWeek = 20;

class LeaderboardClient : public testing::Test {
protected:
    LeaderboardClient() { platform.device.info.uniqueId = "me"; }

    void Wait(float seconds)
    {
        constexpr float kFrame = 0.02f;
        // The half frame of slack absorbs the rounding of the summed floats. Wait(0.1f) compares
        // against 0.09 and so runs exactly five frames.
        for (float waited = 0; waited < seconds - kFrame / 2; waited += kFrame) {
            platform.Poll(kFrame);
            stage.Frame(kFrame);
        }
    }

    /// Notes each call as "name node" or "name node failed".
    QuillmereApi::OnFinish Listener(std::string name)
    {
        // dump() keeps the quotes of a JSON string, which is why a failed request reads: a "error"
        // failed. The callback holds this, so it must not be called after the fixture is gone.
        return [this, name](const Json& node, bool error) {
            heard.push_back(name + ' ' + node.dump() + (error ? " failed" : ""));
        };
    }

    void Ask(std::string name) { QuillmereApi::Get().GetGlobalLeaderboard(kWeek, Listener(std::move(name))); }
    void ServerAnswers(std::string body, int status = 200)
    {
        platform.http.Answer("", {.status = status, .body = std::move(body)});
    }
    Json LastBatch() const { return Json::parse(platform.http.requests.back().body).at("requests"); }

    std::string PostedMetadata()
    {
        QuillmereApi::Get().UpdateLeaderboardSystem(kWeek, "0", 1, Listener("post"));
        // Just over the second between two batches, so a following call finds the way free and its
        // post is again the first entry of its own batch.
        Wait(1.1f);
        return LastBatch().at(0).at("metadata");
    }

    TemporaryFolder data;
    FakePlatform platform{data.Path()};
    Stage stage;
    std::vector<std::string> heard;
};

TEST_F(LeaderboardClient, RequestsOfOneFrameTravelTogetherInTheServersFormat)
{
    GameData& player = GameData::Instance();
    // Ninety-five characters in the name alone reach the limit for metadata, so the post below
    // carries only the name and the VIP flag.
    player.userName = std::string(95, 'n');
    player.coins = 340;
    QuillmereApi& api = QuillmereApi::Get();
    api.GetGlobalLeaderboard(19, Listener("global"));
    api.GetLocalLeaderboard(20, Listener("local"));
    api.GetCurrentLeaderboardId(21, "june", Listener("id"));
    api.UpdateLeaderboardSystem(20, "week", 27, Listener("post"));
    // Changed after the calls but before the frame that sends them. The envelope says PE while the
    // requests still say WW, so requests take the country when they are made and the envelope
    // takes it when it is sent.
    player.countryCode = "PE";
    Wait(0.02f);

    ASSERT_THAT(platform.http.requests, SizeIs(1));
    const HttpRequest& post = platform.http.requests[0];
    EXPECT_EQ(post.method, HttpRequest::Method::post);
    EXPECT_EQ(post.contentType, "application/json");
    // The server expects numbers as strings, the misspelt seconderyAmount (here the 340 coins) and
    // metadata as a JSON text inside a string, hence the doubled escaping. Key order counts, as
    // the body is compared as text.
    EXPECT_EQ(
        post.body,
        R"({"packageName":"ANDROID_com.pennaro.raduvu","version":"1.31.0","playerId":"me","userType":"regular",)"
        R"("countryCode":"PE","requests":[)"
        R"({"requestType":"getLeaderboardQuiz","type":"19","userId":"me","id":"0"},)"
        R"({"requestType":"getLocalLeaderboardQuiz","type":"20","userId":"me","country":"WW","id":"1"},)"
        R"({"requestType":"getLeaderboardIdService","type":"21","leaderboardId":"june","id":"2"},)"
        R"({"requestType":"updateLeaderboardQuiz","type":"20","userId":"me","amount":"27","seconderyAmount":"340",)"
        R"("country":"WW","metadata":"{\"user_name\":\")" +
            player.userName + R"(\",\"is_vip\":\"True\"}","leaderboardId":"week","id":"3"}]})");
}

TEST_F(LeaderboardClient, MetadataDropsTheStatisticsAtNinetyFiveCharacters)
{
    GameData& player = GameData::Instance();
    player.userName = "Éa";
    player.firstOpenInUnixTime = 1'700'000'000;
    player.totalLTV = 1.23456789f;
    player.interstitialCounter = 4;
    player.rewardedCounter = 5;
    player.totalCoinsSpend = 600;
    player.invitedFriends = 7;
    EXPECT_EQ(
        PostedMetadata(),
        R"({"user_name":"Éa","is_vip":"True","open":"1700000000","version":"1.0.0","ltv":"1.234568","ad":"0",)"
        R"("purchas":"0","db":"data_worldwide","lang":"en","inter":"4","reward":"5","coins":"600","invites":"7"})");

    // Counts the characters of the thirteen values above, without their keys and with É as one: 2
    // + 4 + 10 + 5 + 8 + 1 + 1 + 14 + 2 + 1 + 1 + 3 + 1 = 53. Appending 41 gives 94, which keeps
    // all the fields; one more gives 95 and leaves two.
    constexpr int kCharactersSoFar = 53;
    player.userName.append(94 - kCharactersSoFar, 'a');
    EXPECT_THAT(Json::parse(PostedMetadata()), SizeIs(13));
    player.userName += 'a';
    EXPECT_THAT(Json::parse(PostedMetadata()), SizeIs(2));
}

TEST_F(LeaderboardClient, TheNextBatchWaitsOutTheSecondButNotTheAnswer)
{
    platform.http.Hang();
    Ask("a");
    Wait(0.32f);
    Ask("b");
    Wait(0.6f);
    Ask("c");
    Wait(0.02f);
    EXPECT_THAT(platform.http.requests, SizeIs(1));
    BlankPainter painter;
    stage.engine.Draw(painter);
    // The first batch left at 0.02 s, so the next is due at 1.02 s. At 0.94 s the engine may rest
    // for 0.08 s, but no longer, or the waiting requests would leave late.
    EXPECT_NEAR(stage.engine.SecondsUntilNextFrame(), 0.08f, 0.001f);

    Wait(0.1f);
    EXPECT_THAT(platform.http.requests, SizeIs(2));
    EXPECT_THAT(LastBatch(), SizeIs(2));

    Wait(8.8f);
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.5f);
    // The unanswered batch fails about ten seconds after it left. The requests of the second batch
    // left a second later and are still waiting.
    EXPECT_THAT(heard, ElementsAre(R"(a "error" failed)"));
}

TEST_F(LeaderboardClient, AnswersFindTheirRequestsByIdWhateverTheStatus)
{
    // An id may be a number or a string, and the mere presence of errorId marks a failure, even
    // when it is null. Callbacks follow the order of the answer, and a request it does not mention
    // hears nothing here.
    ServerAnswers(R"([{"id":2,"errorId":null},{"id":"0","data":{}}])", 500);
    Ask("a");
    Ask("never answered");
    Ask("c");
    Wait(0.1f);

    EXPECT_THAT(heard, ElementsAre(R"(c {"id":2,"errorId":null} failed)", R"(a {"id":"0","data":{}})"));
}

TEST_F(LeaderboardClient, NonsenseFailsTheBatch)
{
    // The third body names id 2, the very request pending in that round, so it fails for being an
    // object instead of a list and not for an unknown id.
    for (const char* body : {"", "<html>", R"({"0":{"id":"2"}})", "[7]", R"([{"data":{}}])"}) {
        ServerAnswers(body);
        Ask("a");
        Wait(1.1f);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(R"(a "error" failed)")) << body;
    }
}

TEST_F(LeaderboardClient, AFailedDispatchAlsoFailsTheRequestsAlreadyAnswered)
{
    // No request has id 99, so the dispatch stops there and the entry for 1 is not reached. The
    // whole batch is then failed, which is why the first request hears twice.
    ServerAnswers(R"([{"id":"0"},{"id":"99"},{"id":"1"}])");
    Ask("a");
    Ask("b");
    Wait(1.1f);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(R"(a {"id":"0"})", R"(a "error" failed)", R"(b "error" failed)"));

    ServerAnswers(R"([{"id":"2"},{"id":"3"}])");
    Ask("c");
    QuillmereApi::Get().GetGlobalLeaderboard(kWeek, [](const Json&, bool error) {
        // Throws only on the good answer, because the same callback is called again with the error
        // when the batch fails.
        if (!error)
            throw std::runtime_error("cannot use the answer");
    });
    Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre(R"(c {"id":"2"})", R"(c "error" failed)"));
}

TEST_F(LeaderboardClient, OutlivesTheSceneThatGaveItItsAddress)
{
    ComponentTypes::Add<QuillmereApi>("QuillmereApi");
    stage.Build(R"(<QuillmereApi url="https://scores.example/"/>)").Destroy();
    Wait(0.1f);
    QuillmereApi::instance->GetGlobalLeaderboard(kWeek, Listener("a"));
    Wait(0.1f);

    ASSERT_THAT(platform.http.requests, SizeIs(1));
    EXPECT_EQ(platform.http.requests[0].url, "https://scores.example/");
}

TEST_F(LeaderboardClient, LearnsThePeriodFromTheStudioPostsAndFindsItselfListed)
{
    Studio studio({.databaseFile = ":memory:", .clock = platform.clock});
    platform.http.server = [&studio](const HttpRequest& request) { return studio.Answer(request); };
    Json result;
    // Each answer overwrites the one before, so after the last wait result holds the list, which
    // was asked for after the post in the same batch and therefore shows the 27.
    const auto keep = [&result](const Json& node, bool) { result = node.at("data"); };

    QuillmereApi::Get().GetCurrentLeaderboardId(kWeek, "0", keep);
    Wait(0.1f);
    QuillmereApi::Get().UpdateLeaderboardSystem(kWeek, result.at("leaderboardId"), 27, keep);
    QuillmereApi::Get().GetLocalLeaderboard(kWeek, keep);
    Wait(1.1f);

    EXPECT_EQ(result.at("userResult"), "0");
    EXPECT_EQ(result.at("result").at(0).at("amount"), "27");
}

} // namespace
} // namespace pennaro
