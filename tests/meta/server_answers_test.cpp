/*
 * Feeds the reader of leaderboard answers hand-made JSON and checks the rows, the player's
 * position and the period id it draws from them. Malformed parts have to fall back to defaults
 * instead of throwing, since the data comes from a server.
 */
#include "meta/leaderboard/server_answers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

LeaderBoardObject Read(const Json& data)
{
    // The player is 2me, whose first character is also in 01234, so the player's own row can show
    // that the id rule skips it.
    return ServerAnswers::ReadList({{"data", data}}, "2me", "01234");
}

TEST(ServerAnswers, ARowIsVipByItsIdOrByItsMetadata)
{
    // Above 20 the id decides: 3x begins with a character of 01234 and is VIP, 9x is not, whatever
    // the metadata says. Up to 20, with an unreadable amount or on the player's own row, the
    // metadata decides, and any value but false, in any case, means VIP. Unreadable metadata gives
    // the name user and no VIP, even where the id would.
    const struct {
        const char* userId;
        const char* amount;
        const char* metadata;
        const char* name;
        bool isVIP;
    } cases[] = {
        {"3x", "21", R"({"user_name":"A","is_vip":"False"})", "A", true},
        {"9x", "21", R"({"user_name":"A","is_vip":"True"})", "A", false},
        {"3x", "20", R"({"user_name":"A","is_vip":"fALSE"})", "A", false},
        {"9x", "20", R"({"user_name":"A","is_vip":"perhaps"})", "A", true},
        {"9x", "many", R"({"user_name":"A","is_vip":true})", "A", true},
        {"3x", "20", R"({"user_name":"A"})", "A", false},
        {"2me", "99", R"({"user_name":"A","is_vip":"False"})", "A", false},
        {"", "21", R"({"user_name":"A","is_vip":"True"})", "A", false},
        {"3x", "21", "", "user", false},
        {"3x", "21", "[1]", "user", false},
        {"3x", "21", R"({"user_name":)", "user", false},
    };
    for (const auto& [userId, amount, metadata, name, isVIP] : cases) {
        const Json element{{"userId", userId}, {"amount", amount}, {"metadata", metadata}};
        const auto row = Read({{"result", Json::array({element})}}).LeaderBoard.front();
        EXPECT_EQ(row.userName, name) << element;
        EXPECT_EQ(row.isVIP, isVIP) << element;
    }
}

TEST(ServerAnswers, OnlyAListWithoutThePlayerEndsInHelpRows)
{
    const auto with = Read(Json::parse(R"({"result":[{"userId":"x"},{"userId":"2me"}],"userResult":"1"})"));
    EXPECT_EQ(with.LeaderBoard.size(), 2);
    EXPECT_EQ(with.userIndex, 1);

    // When the player is listed, userResult is an index into the list. Otherwise it is the place,
    // 412 here, the index is -1 and two help rows follow the single real one.
    const auto without = Read(Json::parse(R"({"result":[{"userId":"x"}],"userResult":"412"})"));
    ASSERT_EQ(without.LeaderBoard.size(), 3);
    EXPECT_TRUE(without.LeaderBoard[1].isHelpCell && without.LeaderBoard[2].isHelpCell);
    EXPECT_EQ(without.userIndex, -1);
    EXPECT_EQ(without.userPlace, 412);
}

TEST(ServerAnswers, NonsenseReadsAsNothing)
{
    // The long number does not fit an int and must read as 0, not as a cut-off value.
    for (const char* data : {"null", "7", "[[]]", R"({"result":{"a":1},"userResult":"99999999999","message":[]})",
                             R"({"result":[null,5,{"userId":{},"amount":[1],"metadata":{}}],"userResult":"x"})"}) {
        const LeaderBoardObject list = Read(Json::parse(data));
        EXPECT_EQ(list.userPlace, 0) << data;
        // Also holds for an empty list, so it does not matter here whether a bad element is
        // dropped or becomes a row without stars.
        EXPECT_THAT(list.LeaderBoard, testing::Each(testing::Field(&LeaderBoardPlayerStats::stars, 0))) << data;
        EXPECT_EQ(ServerAnswers::NewPeriodId({{"data", Json::parse(data)}}), std::nullopt) << data;
    }
}

} // namespace
} // namespace pennaro
