/*
 * Keeps the player's stored period ids and stars in step with the leaderboard server. A player
 * without a chosen name only asks for the current id of each period, while a named one posts stars
 * and learns of a new period from the reply. Both paths recognise it through
 * ServerAnswers::NewPeriodId and store it through StoredId.
 */
#include "meta/leaderboard/score_sync.h"

#include "data/game_data.h"
#include "meta/leaderboard/quillmere_api.h"
#include "meta/leaderboard/server_answers.h"
#include "meta/leaderboard/user_name_rules.h"
#include "shell/game_helper.h"

namespace pennaro {
namespace {

std::string& StoredId(LeaderBoardTypeEnum type)
{
    // The result refers into the player's record, so assigning to it replaces the stored id.
    GameData& player = GameData::Instance();
    if (type == LeaderBoardTypeEnum::allTime)
        return player.allTimeId;
    return type == LeaderBoardTypeEnum::week ? player.weekId : player.monthId;
}

PostOutcome TakeVerdict(LeaderBoardTypeEnum type, const Json& answer)
{
    const auto newId = ServerAnswers::NewPeriodId(answer);
    if (!newId)
        return PostOutcome::accepted;

    Utilities::ResetStarsInAlldataBases(type);
    StoredId(type) = *newId;
    return PostOutcome::periodEnded;
}

void CheckPeriodId(LeaderBoardTypeEnum type)
{
    const auto onFinish = [type](const Json& answer, bool error) {
        const auto newId = ServerAnswers::NewPeriodId(answer);
        // A failed batch leaves the id as it was, so the next check sends the same one again.
        if (error || !newId)
            return;
        StoredId(type) = *newId;
        if (type != LeaderBoardTypeEnum::allTime)
            Utilities::ResetStarsInAlldataBases(type);
    };
    QuillmereApi::instance->GetCurrentLeaderboardId(static_cast<int>(type), StoredId(type), onFinish);
}

} // namespace

void PostScore(LeaderBoardTypeEnum type, std::function<void(PostOutcome)> onAnswer)
{
    const auto onFinish = [type, onAnswer = std::move(onAnswer)](const Json& answer, bool error) {
        // The verdict is taken before onAnswer is called, so the listener already finds the new id
        // in the record.
        onAnswer(error ? PostOutcome::failed : TakeVerdict(type, answer));
    };
    QuillmereApi::instance->UpdateLeaderboardSystem(static_cast<int>(type), StoredId(type),
                                                    Utilities::GetLeaderBoardMostStars(type), onFinish);
}

void GameHelper::UpdateLeaderBoard()
{
    for (const LeaderBoardTypeEnum type : kLeaderBoardPeriods) {
        if (GameData::Instance().userName == UserNameRules::kUnnamed)
            CheckPeriodId(type);
        else
            PostScore(type, [](PostOutcome) {});
    }
}

} // namespace pennaro
