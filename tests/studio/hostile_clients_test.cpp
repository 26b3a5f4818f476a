/*
 * Sends requests to a studio behind a loopback port, as any program on the machine could, and
 * checks that its limits hold. Post makes one HTTP exchange, Batch wraps score and list requests
 * in the game's envelope, and ListedIds asks which players really got into the all-time list. Most
 * tests pair a refusal with a request that must still succeed, so a limit that is too strict fails
 * as well. The allowances are counted per address, and all requests of a test come from the same
 * one.
 */
#include "platform/studio_fields.h"
#include "support/fakes/fake_clock.h"
#include "support/loopback_studio.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/Database.h>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::size_t kMegabyte = 1'000'000;

std::string PlayerId(int player)
{
    // Pads with zeros to 32 digits, so every player's id has the same length: 7 becomes 31 zeros
    // and a 7.
    return fmt::format("{:032}", player);
}

/// An all-time score with the longest details that a game can send.
json ScorePost(int player, const std::string& stars = "7", const std::string& coins = "100")
{
    return {{"requestType", "updateLeaderboardQuiz"},
            {"type", "19"},
            {"userId", PlayerId(player)},
            {"amount", stars},
            {"seconderyAmount", coins},
            {"country", "PE"},
            // Quotes take twice their room in an answer.
            {"metadata", std::string(StudioFields::kMetadataFieldLength - 1, '"')},
            {"leaderboardId", "all-time"},
            {"id", std::to_string(player)}};
}

std::string Message(const std::string& text)
{
    return json{{"Language", "fr"}, {"Database", "data_worldwide"}, {"Text", text}}.dump();
}

json ListRequest(int id)
{
    return {{"requestType", "getLeaderboardQuiz"}, {"type", "19"}, {"userId", PlayerId(0)}, {"id", std::to_string(id)}};
}

/// Other programs on the same machine, which reach the studio only through its port.
class HostileClients : public testing::Test {
protected:
    HttpResponse Post(const std::string& path, std::string body)
    {
        // The path goes straight after the address, and an empty one reaches the batch requests.
        return loopback.Exchange({.url = std::string(kStudioAddress) + path,
                                  .method = HttpRequest::Method::post,
                                  .contentType = "application/json",
                                  .body = std::move(body)});
    }

    // The answers come back in the order of the requests; a body that is not JSON throws and fails
    // the test.
    json Batch(const json& requests) { return json::parse(Post("", json{{"requests", requests}}.dump()).body); }

    std::vector<std::string> ListedIds()
    {
        // Asks as player 0, who needs no score of their own to get the list.
        const json answers = Batch(json::array({ListRequest(0)}));
        std::vector<std::string> ids;
        for (const json& row : answers.at(0).at("data").at("result"))
            ids.push_back(row.at("userId"));
        return ids;
    }

    FakeClock clock;
    TemporaryFolder folder;
    const std::string databaseFile = folder.Path() + "/studio.sqlite";
    // Declared last because it is built from the clock and the file above, and so it is destroyed
    // before them.
    LoopbackStudio loopback{clock, {}, databaseFile};
};

TEST_F(HostileClients, ABatchOfListsIsCutToThirtyTwoRequestsAndItsAnswerStaysUnderAMegabyte)
{
    // Four batches of 25 stay under the 32 requests that a batch may hold, and together bring the
    // 100 new players allowed to one address.
    for (int first = 0; first < 100; first += 25) {
        json posts;
        for (int player = first; player < first + 25; ++player)
            posts.push_back(ScorePost(player));
        ASSERT_THAT(Batch(posts).dump(), Not(HasSubstr("errorId")));
    }
    json lists;
    for (int id = 0; id < 600; ++id)
        lists.push_back(ListRequest(id));

    const HttpResponse response = Post("", json{{"requests", lists}}.dump());
    EXPECT_LT(response.body.size(), kMegabyte);
    const json answers = json::parse(response.body);
    // Requests beyond a limit still get an answer each, so the client can match all 600 by
    // position and by id.
    ASSERT_EQ(answers.size(), lists.size());
    std::size_t served = 0;
    for (std::size_t index = 0; index < answers.size(); ++index) {
        EXPECT_EQ(answers[index].at("id"), std::to_string(index));
        if (answers[index].contains("data")) {
            EXPECT_LT(index, 32u);
            EXPECT_EQ(answers[index]["data"]["result"].size(), 100u);
            ++served;
        } else {
            EXPECT_TRUE(answers[index].contains("errorId")) << index;
        }
    }
    // Each list of long metadata takes more than 30 KB, so only some of the 32 fit.
    EXPECT_GT(served, 10u);
    // Fewer than 32 shows that the size of the answer made a cut of its own, besides the cap on
    // requests.
    EXPECT_LT(served, 32u);
}

TEST_F(HostileClients, FieldsLongerThanAGameSendsAreRefusedAndNeverListed)
{
    // Each entry breaks one limit, mostly by a single character: the country has three letters
    // instead of two, and the metadata is one longer than the longest that ScorePost sends.
    const json tooLong[] = {
        {{"userId", std::string(StudioFields::kPlayerIdLength + 1, 'e')}},
        {{"country", "PER"}},
        {{"metadata", std::string(StudioFields::kMetadataFieldLength, 'x')}},
        {{"metadata", json{{"user_name", std::string(StudioFields::kUserNameLength + 1, 'E')}}.dump()}},
        {{"id", std::string(11, '1')}},
    };
    for (const json& spoiler : tooLong) {
        json post = ScorePost(9);
        // The patch replaces only the fields it names, so the refusal can come from nothing else
        // in the post.
        post.merge_patch(spoiler);
        EXPECT_TRUE(Batch(json::array({post})).at(0).contains("errorId")) << spoiler;
    }
    // The longest that the game sends, in characters of several bytes.
    json longest = ScorePost(1);
    // Lengths count characters, not bytes: these two take four bytes in UTF-8 and pass, while the
    // three bytes of PER above are refused.
    longest["country"] = "ÅÖ";
    longest["metadata"] = json{{"user_name", "ÀÉÎÕÜ ÀÉÎÕÜ ÀÉÎÕÜ!"}, {"is_vip", "True"}}.dump();
    EXPECT_FALSE(Batch(json::array({longest})).at(0).contains("errorId"));

    // Player 9 sent all the refused posts, so a row for that id would mean that one was stored in
    // spite of its error.
    EXPECT_THAT(ListedIds(), ElementsAre(PlayerId(1)));
}

TEST_F(HostileClients, ScoresBelowZeroOrAboveWhatAnyoneCanEarnAreRefusedAndNeverListed)
{
    // The last pair is the largest 32-bit number, far more than the content allows; zero, tried
    // below, is still a valid score.
    const std::pair<const char*, const char*> impossible[] = {
        {"-2147483648", "0"}, {"-1", "0"}, {"7", "-1"}, {"2147483647", "0"}};
    for (const auto& [stars, coins] : impossible)
        EXPECT_TRUE(Batch(json::array({ScorePost(9, stars, coins)})).at(0).contains("errorId"))
            << stars << ' ' << coins;
    EXPECT_FALSE(Batch(json::array({ScorePost(1, "0", "0")})).at(0).contains("errorId"));

    EXPECT_THAT(ListedIds(), ElementsAre(PlayerId(1)));
}

TEST_F(HostileClients, FeedbackIsHeldToOneShortMessageForEachOfAFewPlayersAtAnAddress)
{
    const auto message = [](std::size_t characters) {
        std::string text;
        // Two bytes in UTF-8, so the text has as many characters as asked for but twice the bytes.
        for (std::size_t count = 0; count < characters; ++count)
            text += "é";
        return Message(text);
    };
    EXPECT_EQ(Post("documents/WriteToUs/1", message(StudioFields::kFeedbackLength + 1)).status, 400);

    // The message refused above must not use up the allowance, as the full number is accepted
    // after it.
    for (int sentAt = 0; sentAt < Studio::kMessagesPerSender; ++sentAt)
        EXPECT_TRUE(Post(fmt::format("documents/WriteToUs/{}", sentAt), message(250)).Succeeded()) << sentAt;
    EXPECT_EQ(Post("documents/WriteToUs/9999", message(2)).status, 429);
    // Running out of messages does not stop the same address from asking for leaderboards.
    EXPECT_TRUE(Post("", json{{"requests", json::array({ListRequest(0)})}}.dump()).Succeeded());
}

TEST_F(HostileClients, AnAddressBringsAHundredNewPlayersAndIsToldWhyTheNextIsRefused)
{
    for (int first = 0; first < 100; first += 25) {
        json posts;
        for (int player = first; player < first + 25; ++player)
            posts.push_back(ScorePost(player));
        ASSERT_THAT(Batch(posts).dump(), Not(HasSubstr("errorId")));
    }

    EXPECT_EQ(Batch(json::array({ScorePost(100)})).at(0).value("errorId", ""),
              "too many new players from this address");
    // Player 7 is among the first hundred, so a new score needs no new place in the allowance.
    EXPECT_FALSE(Batch(json::array({ScorePost(7, "8")})).at(0).contains("errorId"));
}

TEST_F(HostileClients, TwoPlayersMessagesOfTheSameSecondAreBothKept)
{
    // The number in the path is the second of sending, which two players can share, so it cannot
    // serve as a unique key.
    EXPECT_TRUE(Post("documents/WriteToUs/17", Message("Bravo")).Succeeded());
    EXPECT_TRUE(Post("documents/WriteToUs/17", Message("Merci")).Succeeded());

    // A second connection to the studio's file, which SQLiteCpp opens for reading only by default.
    SQLite::Database database(databaseFile);
    EXPECT_EQ(database.execAndGet("SELECT group_concat(message, ' ') FROM feedback WHERE sent_at = 17").getString(),
              "Bravo Merci");
}

} // namespace
} // namespace pennaro
