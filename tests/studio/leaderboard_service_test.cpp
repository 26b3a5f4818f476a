/*
 * Calls the studio directly, without a network, and checks how it stores, ranks and refuses
 * leaderboard scores. Send posts a batch, Ask expects one request to succeed and unwraps its data,
 * and RefusalOf gives the error text instead. Scores belong to a type and to a period whose id the
 * studio derives from the clock, so a post needs the current id, which ScorePost fetches through
 * IdOf. Tests move the fake clock to cross periods and call Restart to read back what is on disk.
 * Places count from zero, and -1 means that the player is not in the ranking.
 */
#include "studio/studio.h"
#include "support/fakes/fake_clock.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace pennaro {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// The ids tested below show the period of each type: this one does not end, the next turns with
// the ISO week and the last with the month.
constexpr const char* kAllTime = "19";
constexpr const char* kWeek = "20";
constexpr const char* kMonth = "21";

class StudioLeaderboards : public testing::Test {
protected:
    StudioLeaderboards()
    {
        // The questions can be empty, as it is their number that enters the limit on stars.
        folder.Write("db.json", R"({"General":{"generalData":{},"data_worldwide":{"questions_list":[{},{},{}]}}})");
        Restart();
    }

    void Restart()
    {
        // Emplace destroys the old studio before it builds the new one on the same file, so
        // whatever survives was read from the disk.
        studio.emplace(StudioSetup{
            .databaseFile = folder.Path() + "/studio.sqlite", .assetFolders = {folder.Path()}, .clock = clock});
    }

    // An empty sender stands for the game in the same process, to which the limit on new players
    // does not apply.
    json Send(const json& requests, const std::string& sender = "")
    {
        const json envelope{{"requests", requests}};
        const HttpRequest post{
            .url = std::string(kStudioAddress), .method = HttpRequest::Method::post, .body = envelope.dump()};
        return json::parse(studio->Answer(post, sender).body);
    }

    /// The reason why the studio refused the request, or nothing.
    std::string RefusalOf(const json& request, const std::string& sender = "")
    {
        // An accepted request has no errorId, so the result is empty.
        return Send(json::array({request}), sender).at(0).value("errorId", "");
    }

    json Ask(json request)
    {
        // Overwrites any id in this copy of the request. A refused request has no data, so the
        // lookup after it throws and fails the test.
        request["id"] = "0";
        return Send(json::array({request})).at(0).at("data");
    }

    std::string IdOf(const char* type)
    {
        return Ask({{"requestType", "getLeaderboardIdService"}, {"type", type}, {"leaderboardId", "0"}})
            .at("leaderboardId");
    }

    json ScorePost(const std::string& user, int stars, int coins = 0, const char* country = "PE",
                   const char* type = kWeek)
    {
        // The leaderboard id is fetched while the post is built. A post kept while the clock moves
        // into another period therefore carries an outdated id.
        return {{"requestType", "updateLeaderboardQuiz"},
                {"type", type},
                {"userId", user},
                {"amount", std::to_string(stars)},
                {"seconderyAmount", std::to_string(coins)},
                {"country", country},
                {"metadata", "about " + user},
                {"leaderboardId", IdOf(type)},
                {"id", user}};
    }

    json Global(const std::string& user, const char* type = kWeek)
    {
        return Ask({{"requestType", "getLeaderboardQuiz"}, {"type", type}, {"userId", user}});
    }

    json Local(const std::string& user, const char* country)
    {
        return Ask(
            {{"requestType", "getLocalLeaderboardQuiz"}, {"type", kWeek}, {"userId", user}, {"country", country}});
    }

    static std::vector<std::string> Users(const json& list)
    {
        std::vector<std::string> users;
        for (const json& row : list.at("result"))
            users.push_back(row.at("userId"));
        return users;
    }

    // The studio is declared last, so it closes its file before the folder is removed.
    TemporaryFolder folder;
    FakeClock clock;
    std::optional<Studio> studio;
};

TEST_F(StudioLeaderboards, APlayerAloneSeesTheirLatestScoreAlsoAfterARestart)
{
    EXPECT_EQ(Global("ana"), json::parse(R"({"result":[],"userResult":"-1"})"));
    Ask(ScorePost("ana", 30));
    // The lower score has to replace the higher one: the list shows the latest, not the best.
    Ask(ScorePost("ana", 12));
    Restart();

    EXPECT_EQ(Global("ana"), json::parse(R"({"userResult":"0",
        "result":[{"userId":"ana","amount":"12","country":"PE","metadata":"about ana"}]})"));
    // The scores went to the week, and the month keeps a ranking of its own.
    EXPECT_THAT(Users(Global("ana", kMonth)), IsEmpty());
}

TEST_F(StudioLeaderboards, NamesThatJsonMustEscapeComeBackAsTheyWereSent)
{
    json post = ScorePost("ana \"the\" \\ first", 5);
    // In this raw string the backslashes are part of the metadata, which is itself JSON text, so
    // the envelope has to escape them a second time.
    post["metadata"] = R"({"user_name":"Zoë \"Q\"\nשלום","is_vip":"True"})";
    Ask(post);

    const json rows = Global("ana").at("result");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.at(0).at("userId"), post.at("userId"));
    EXPECT_EQ(rows.at(0).at("metadata"), post.at("metadata"));
}

TEST_F(StudioLeaderboards, RanksByStarsThenCoinsAndEveryPlaceIsThatOfItsRow)
{
    Send({ScorePost("ana", 9, 500), ScorePost("ben", 10, 20, "FR"), ScorePost("cy", 10, 100), ScorePost("di", 9, 500)});

    const std::vector<std::string> users = Users(Global("ana"));
    // Coins decide between ben and cy. Ana and di are equal in both, and di, who posted later,
    // comes first; the places asked for below must follow the same order as the rows.
    EXPECT_THAT(users, ElementsAre("cy", "ben", "di", "ana"));
    for (std::size_t place = 0; place < users.size(); ++place)
        EXPECT_EQ(Global(users[place])["userResult"], std::to_string(place));

    EXPECT_THAT(Users(Local("ana", "PE")), ElementsAre("cy", "di", "ana"));
    EXPECT_EQ(Local("ana", "PE")["userResult"], "2");
    // Ben's score is stored under FR, so asking for PE finds no place for him.
    EXPECT_EQ(Local("ben", "PE")["userResult"], "-1");
}

TEST_F(StudioLeaderboards, TheListsOfOneBatchEachPlaceTheirOwnPlayerInTheirOwnRanking)
{
    Send({ScorePost("ana", 9), ScorePost("ben", 10, 0, "FR"), ScorePost("cy", 8)});
    json lists = json::array();
    for (const char* user : {"ana", "ben", "cy"})
        lists.push_back({{"requestType", "getLeaderboardQuiz"}, {"type", kWeek}, {"userId", user}, {"id", user}});
    lists.push_back({{"requestType", "getLocalLeaderboardQuiz"},
                     {"type", kWeek},
                     {"userId", "cy"},
                     {"country", "PE"},
                     {"id", "local"}});

    const json answers = Send(lists);
    ASSERT_EQ(answers.size(), 4U);
    std::vector<std::string> places;
    for (const json& answer : answers)
        places.push_back(answer.at("data").at("userResult"));
    // Ben leads with 10 stars, so ana is at 1 and cy at 2. Among the players of PE ben does not
    // count, and cy moves up to 1.
    EXPECT_THAT(places, ElementsAre("1", "0", "2", "1"));
    EXPECT_THAT(Users(answers.at(2).at("data")), ElementsAre("ben", "ana", "cy"));
    EXPECT_THAT(Users(answers.at(3).at("data")), ElementsAre("ana", "cy"));
}

TEST_F(StudioLeaderboards, ListsTheBestHundredAndPlacesTheRest)
{
    // Each player is named after their stars. They come without an address, so 130 new ones are
    // allowed.
    for (int stars = 0; stars < 130; ++stars)
        Ask(ScorePost(std::to_string(stars), stars));

    const json list = Global("4");
    ASSERT_EQ(list["result"].size(), 100u);
    // The hundred best have 129 down to 30 stars. Player 4 is behind the 125 players with 5 to
    // 129, hence place 125.
    EXPECT_EQ(Users(list).back(), "30");
    EXPECT_EQ(list["userResult"], "125");
}

TEST_F(StudioLeaderboards, BeyondTheListPlayersOfEqualStarsArePlacedByTheirCoinsAndShareAPlaceWhenTheseAreEqual)
{
    // These fill the list of a hundred, so the places of the tied players below cannot be read
    // from its rows.
    for (int player = 0; player < 100; ++player)
        Ask(ScorePost("ahead" + std::to_string(player), 50));
    // A place is the number of players strictly ahead. Rich and richer both end at 10,000 coins
    // and share 100, so wealthy has 102 ahead and saver 103. The three with 30 coins share 104,
    // and poor comes after them at 107.
    const struct {
        const char* user;
        int coins;
        int place;
    } tied[] = {{"rich", 9000, 100}, {"richer", 1 << 20, 100}, {"wealthy", 4096, 102}, {"saver", 4095, 103},
                {"ana", 30, 104},    {"ben", 30, 104},         {"cy", 30, 104},        {"poor", 0, 107}};
    for (const auto& [user, coins, place] : tied)
        Ask(ScorePost(user, 7, coins));
    // One climbs from 9,000 coins and the other drops from 1,048,576, so any count kept by coins
    // has to let go of the old value in both directions.
    Ask(ScorePost("rich", 7, 10'000));
    Ask(ScorePost("richer", 7, 10'000));

    for (const auto& [user, coins, place] : tied)
        EXPECT_EQ(Global(user)["userResult"], std::to_string(place)) << user;
    // All of them are from PE, so the local place equals the global one.
    EXPECT_EQ(Local("cy", "PE")["userResult"], "104");
}

TEST_F(StudioLeaderboards, AFileOfTheFirstKindKeepsItsPlayersTheirPlacesAndItsFeedback)
{
    // Closes the studio, so that the old tables are written while no other connection has the file
    // open.
    studio.reset();
    {
        SQLite::Database old(folder.Path() + "/studio.sqlite", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(R"(
            CREATE TABLE feedback (sent_at INTEGER PRIMARY KEY, language TEXT NOT NULL,
                content_database TEXT NOT NULL, message TEXT NOT NULL);
            CREATE TABLE scores (user_id TEXT NOT NULL, type INTEGER NOT NULL, period TEXT NOT NULL,
                stars INTEGER NOT NULL, coins INTEGER NOT NULL, country TEXT NOT NULL, metadata TEXT NOT NULL,
                PRIMARY KEY (user_id, type));
            INSERT INTO feedback VALUES (17, 'en', 'data_worldwide', 'Earlier');
            INSERT INTO scores VALUES ('ana', 19, 'all-time', 5, 0, 'PE', ''), ('ben', 19, 'all-time', 9, 0, 'FR', ''),
                ('cy', 19, 'all-time', 5, 7, 'PE', ''), ('di', 20, 'old week', 99, 0, 'PE', ''))");
    }
    Restart();
    // Ben falls from 9 stars to 1 in the converted table. Cy and ana have 5 each, and cy's 7 coins
    // put ana at 1 and ben at 2.
    Ask(ScorePost("ben", 1, 0, "FR", kAllTime));

    EXPECT_EQ(Global("ana", kAllTime)["userResult"], "1");
    EXPECT_EQ(Global("ben", kAllTime)["userResult"], "2");
    // Local asks for the week, in which ana has no score.
    EXPECT_EQ(Local("ana", "PE")["userResult"], "-1");
    EXPECT_THAT(Users(Global("ana", kAllTime)), ElementsAre("cy", "ana", "ben"));
    SQLite::Database upgraded(folder.Path() + "/studio.sqlite");
    // Joins both columns into one text, so the time and the message are checked together.
    EXPECT_EQ(upgraded.execAndGet("SELECT sent_at || message FROM feedback").getString(), "17Earlier");
}

TEST_F(StudioLeaderboards, PeriodsTurnWithTheIsoWeekAndTheMonthInUtc)
{
    constexpr std::int64_t kMonday30December2024 = 1'735'516'800;
    const auto idsAt = [this](std::int64_t seconds) {
        // The offset of five hours behind UTC must make no difference: the periods turn at
        // midnight UTC.
        clock.now = {kMonday30December2024 + seconds, -5 * 3600};
        return IdOf(kWeek) + ' ' + IdOf(kMonth) + ' ' + IdOf(kAllTime);
    };

    EXPECT_EQ(idsAt(-1), "2024-W52 2024-12 all-time");
    // The ISO week belongs to the year of its Thursday, here 2 January 2025, so the week changes
    // its year two days before the month does.
    EXPECT_EQ(idsAt(0), "2025-W01 2024-12 all-time");
    EXPECT_EQ(idsAt(2 * kSecondsPerDay), "2025-W01 2025-01 all-time");
}

TEST_F(StudioLeaderboards, ANewWeekStartsEmptyAndRefusesTheOldId)
{
    // Kept for later, with this week's id inside.
    const json lastWeeks = ScorePost("ana", 30);
    EXPECT_NE(Ask(lastWeeks)["message"], "wrong leaderboard id");
    Ask(ScorePost("ana", 30, 0, "PE", kAllTime));
    clock.Advance(7 * kSecondsPerDay);

    // The refusal arrives as ordinary data, not as an errorId, and brings the id of the new week
    // with it.
    EXPECT_EQ(Ask(lastWeeks), json({{"message", "wrong leaderboard id"}, {"leaderboardId", IdOf(kWeek)}}));
    EXPECT_THAT(Users(Global("ana")), IsEmpty());
    // The score under the all-time type has no period to outlive, so it is still there.
    EXPECT_THAT(Users(Global("ana", kAllTime)), ElementsAre("ana"));
}

TEST_F(StudioLeaderboards, RefusesMoreStarsThanAnyoneCanEarnSoThatTheHonestBestStaysFirst)
{
    Ask(ScorePost("ana", 700));
    for (const char* type : {kAllTime, kWeek, kMonth})
        EXPECT_EQ(RefusalOf(ScorePost("eve", std::numeric_limits<int>::max(), 0, "PE", type)),
                  "amount is more than anyone can earn")
            << type;

    // The three questions, and then the champions quiz, a question a second for the whole week.
    constexpr int kMostInAWeek = 3 + 7 * 86'400;
    // The limit itself, 3 + 604,800 = 604,803 stars, is accepted, and one star more is refused.
    EXPECT_EQ(RefusalOf(ScorePost("ben", kMostInAWeek)), "");
    EXPECT_NE(RefusalOf(ScorePost("cy", kMostInAWeek + 1)), "");
    EXPECT_THAT(Users(Global("ana")), ElementsAre("ben", "ana"));
    // Eve's was the only all-time post, so an empty list shows that it was not stored.
    EXPECT_THAT(Users(Global("ana", kAllTime)), IsEmpty());
}

TEST_F(StudioLeaderboards, OneAddressBringsAHundredNewPlayersAnHourAndTheGameInsideAny)
{
    const std::string address = "203.0.113.7";
    for (int player = 0; player < 100; ++player)
        ASSERT_EQ(RefusalOf(ScorePost(std::to_string(player), 1), address), "") << player;

    EXPECT_EQ(RefusalOf(ScorePost("newcomer", 1), address), "too many new players from this address");
    EXPECT_EQ(Global("newcomer")["userResult"], "-1");
    // Player 0 is already known, so a first score in another ranking takes nothing from the
    // allowance.
    EXPECT_EQ(RefusalOf(ScorePost("0", 2, 0, "PE", kAllTime), address), "");
    EXPECT_EQ(RefusalOf(ScorePost("neighbour", 1), "203.0.113.8"), "");
    // The same newcomer who was refused above gets in without an address.
    EXPECT_EQ(RefusalOf(ScorePost("newcomer", 1)), "");
    // After an hour the address may bring new players again.
    clock.Advance(3600);
    EXPECT_EQ(RefusalOf(ScorePost("another", 1), address), "");
    EXPECT_THAT(Users(Global("0", kAllTime)), ElementsAre("0"));
}

TEST_F(StudioLeaderboards, RefusesAsManyRequestsAsTheLargestBodyHoldsInUnderAMegabyte)
{
    constexpr std::size_t kEnvelope = std::string_view(R"({"requests":[0]})").size();
    // The envelope already holds one request, and each further one adds the two bytes of ",0".
    // With 20 bytes allowed and the envelope's 16, that would make (20 - 16) / 2 + 1 = 3 requests.
    const std::size_t requests = (Studio::kLargestBody - kEnvelope) / 2 + 1;
    std::string body = R"({"requests":[0)";
    for (std::size_t request = 1; request < requests; ++request)
        body += ",0";
    body += "]}";

    const HttpResponse answer =
        studio->Answer({.url = std::string(kStudioAddress), .method = HttpRequest::Method::post, .body = body});
    // A bare 0 is no request, yet each one gets its own answer, so the length of an error decides
    // whether the whole stays small.
    EXPECT_EQ(json::parse(answer.body).size(), requests);
    EXPECT_LT(answer.body.size(), 1'000'000u);
}

TEST_F(StudioLeaderboards, ABadRequestGetsAnErrorAndTheRestOfItsBatchIsServed)
{
    // Patched over a valid post one at a time. The null removes the country altogether, as a merge
    // patch does, and the amount 7 is refused because numbers must come as text.
    const json spoilers[] = {{{"requestType", "dropTables"}},
                             {{"type", "22"}},
                             {{"userId", ""}},
                             {{"amount", "many"}},
                             {{"amount", 7}},
                             {{"country", nullptr}},
                             {{"metadata", std::string(5000, 'x')}}};
    for (const json& spoiler : spoilers) {
        json bad = ScorePost("eve", 99);
        bad.merge_patch(spoiler);
        const json answers = Send({bad, "no object", ScorePost("ana", 1)});

        // The error still carries the id of the request, so the sender can tell which one failed.
        EXPECT_EQ(answers[0].at("id"), "eve");
        EXPECT_TRUE(answers[0].contains("errorId") && answers[1].contains("errorId")) << spoiler;
        EXPECT_FALSE(answers[2].contains("errorId"));
    }
    // With 99 stars eve would be ahead of ana if even one of the spoiled posts had been stored.
    EXPECT_THAT(Users(Global("ana")), ElementsAre("ana"));
}

} // namespace
} // namespace pennaro
