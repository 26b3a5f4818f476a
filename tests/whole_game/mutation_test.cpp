/*
 * Checks that the game stays playable, and keeps its solved questions, when one source of its data
 * is damaged. PlayAndSave() plays a small game and returns its files; each Round starts a new game
 * from them, and has to be built, damaged and played in that order. The Mutator does the damage
 * and the Stroller walks through the game afterwards. A round without damage proves first that the
 * stroll really reaches what it is meant to try.
 */
#include "data/content_queries.h"
#include "engine/core/strings.h"
#include "engine/resources/sprite.h"
#include "gameplay/champions/champion_run.h"
#include "studio/studio.h"
#include "support/promoted_games.h"
#include "support/rivals.h"
#include "whole_game/mutator.h"
#include "whole_game/stroller.h"

#include <gmock/gmock.h>

#include <iostream>

namespace pennaro {
namespace {

// By default 32 shards of 64 seeds make 2048 rounds. Each shard is a test of its own and plays its
// own save.
constexpr int kShards = 32;
constexpr int kSeedsPerShard = 64;
constexpr float kLongFrame = 0.5f;
const std::string kPlayerFile = "SaveFiles/game_data.json";
const std::string kSettingsFile = "SaveFiles/firestore_data.json";

enum class Target { playerFile, settingsFile, cloudSettings, cloudLevels, offlineCopy, serverAnswers };
/// Taken in turn by the seeds.
constexpr std::array kTargets{Target::playerFile,    Target::playerFile,  Target::playerFile,  Target::settingsFile,
                              Target::cloudSettings, Target::cloudLevels, Target::offlineCopy, Target::serverAnswers};

void UseSmallContent(TestContent& content)
{
    content.UseLevels({{CategoryFlags::countries, {"CHAD"}},
                       {CategoryFlags::countries, {"JAPAN", "PERU"}},
                       {CategoryFlags::paint, {"CZECHIA", "FRANCE"}}});
    content.Set("prizeInterval", "3");
    content.Set("ourGames", OurGamesSetting({PromotedGameSetting("belomi", 1)}));
}

std::vector<int> SolvedQuestions()
{
    // Reads the live progress, so a game must have loaded its data before the call.
    std::vector<int> ids;
    for (const LevelRef& level : Utilities::GetCurrentDataBase()->levelProgresses)
        for (const QuestionRef& question : level->levels)
            if (question->isDone)
                ids.push_back(question->id);
    return ids;
}

// The texts of the two files and the ids that were solved when they were written. Round keeps only
// a reference, so a save has to outlive its rounds.
struct Save {
    std::string player;
    std::string settings;
    std::vector<int> solved;
};

/// Solved and half-solved questions of both kinds, lost hearts, a champions run and a place on the leaderboards.
Save PlayAndSave()
{
    Expert player;
    UseSmallContent(player.content);
    player.Launch(Ranked("ROBIN", 20));
    for (const char* answer : {"CHAD", "JAPAN"}) {
        player.OpenQuestion(answer);
        player.Solve();
        player.Wait(8s);
        player.Relaunch();
        player.Wait(2s);
        player.DismissDialogs();
    }
    player.OpenQuestion("PERU");
    player.FailOnce();
    player.Tap("back");
    player.Wait(1s);
    player.OpenQuestion("FRANCE");
    player.Paint("1");
    Champions::DrawRun(2);
    GameData::Instance().coins = 5000;
    // The ids are taken while the game still runs, but the files only after Quit(), so that they
    // also hold what changed last, such as the coins set just above.
    const std::vector<int> solved = SolvedQuestions();
    player.Quit();
    return {player.data.Read(kPlayerFile), player.data.Read(kSettingsFile), solved};
}

/// One start of the game, from the save, with one source of its data damaged.
class Round {
public:
    Round(const Save& save, unsigned seed) : save(save), mutator(seed)
    {
        UseSmallContent(player.content);
        player.seed = seed;
        player.frameSeconds = kLongFrame;
        player.log.AllowErrors("");
        player.platform.clock.Advance(kSecondsPerHour);
        // The whole save goes to both places. Damage() overwrites only the copy outside internal/,
        // so the other one stays intact.
        for (const std::string folder : {"", "internal/"}) {
            player.data.Write(folder + kPlayerFile, save.player);
            player.data.Write(folder + kSettingsFile, save.settings);
        }
    }

    void Damage(Target target)
    {
        switch (target) {
        case Target::playerFile:
            return DamagePlayerFile();
        case Target::settingsFile:
            return player.data.Write(kSettingsFile, mutator.Mutate(save.settings));
        case Target::cloudSettings:
            // The version is raised first, so that the game has a reason to fetch the damaged data
            // instead of staying with what it saved.
            PublishNewVersions();
            return DamageAnswers("generalData");
        case Target::cloudLevels:
            PublishNewVersions();
            return DamageAnswers("data_worldwide");
        case Target::offlineCopy:
            PublishNewVersions();
            player.platform.http.offline = true;
            // Only kept here; Play() writes it once the game has started.
            offlineCopy = mutator.Mutate(player.content.Text());
            return;
        case Target::serverAnswers:
            return DamageServer();
        }
    }

    void Play()
    {
        player.Start();
        if (offlineCopy)
            player.assets.Write("db.json", *offlineCopy);
        player.ReachMenu();
        // The solved questions must survive unless the damage changed the progress itself and the
        // log shows no sign that the game noticed. A changed coin count, for example, leaves the
        // progress as it was, so both solved ids have to be there.
        if (!isProgressEdited || player.log.Contains("is damaged") || player.log.Contains("\"level_data_base\"")) {
            EXPECT_THAT(SolvedQuestions(), testing::IsSupersetOf(save.solved));
        }
        player.Stroll();
        // Leaving for the background comes last, so that whatever the damage and the stroll left
        // in memory has to go through a save.
        player.GoToBackground();
        EXPECT_FALSE(player.log.Contains("while saving"));
    }

    Stroller player;

private:
    void DamagePlayerFile()
    {
        const std::string mutated = mutator.Mutate(save.player);
        // The progress is compared as text, so a mere change of layout counts as an edit too. That
        // can only loosen the check in Play(), never fail a sound game.
        const std::string progress = Json::parse(save.player)["level_data_base"].dump();
        // A tree that is changed but readable is as good as any that the game wrote.
        isProgressEdited = mutated.find("\"level_data_base\":" + progress) == std::string::npos;
        player.data.Write(kPlayerFile, mutated);
    }

    void PublishNewVersions()
    {
        player.content.Set("generalDBVersion", "500");
        player.content.Set("dbInfo", R"([{"code": "data_worldwide", "version": 500}])");
    }

    void DamageServer()
    {
        // The country is asked for only while it is unknown.
        Json file = Json::parse(save.player);
        file["country_code"] = "WW";
        player.data.Write(kPlayerFile, file.dump());
        PostCrowd(*player.studio, 3);
        player.platform.http.server = [this](const HttpRequest& request) {
            HttpResponse response = player.studio->Answer(request);
            // Picture requests get a real PNG, so that the damage falls on bytes that could
            // otherwise be decoded.
            if (request.url.ends_with(".png"))
                response = {.status = 200, .body = EncodePng(*Sprite("art/dice", {}).Pixels())};
            // Some stay whole, or the game would never get as far as the later requests.
            if (mutator.Roll(2) == 0)
                response.body = mutator.Mutate(response.body);
            return response;
        };
    }

    void DamageAnswers(std::string addressPart)
    {
        // Each request is damaged afresh: asking twice for the same data may bring two different
        // answers.
        player.platform.http.Serve(std::move(addressPart), [this](const HttpRequest& request) {
            HttpResponse response = player.studio->Answer(request);
            response.body = mutator.Mutate(response.body);
            return response;
        });
    }

    const Save& save;
    Mutator mutator;
    std::optional<std::string> offlineCopy;
    // Stays false for all targets but the player's file, so there Play() always insists on the
    // solved questions.
    bool isProgressEdited = false;
};

int NumberFromEnvironment(const char* name, int fallback)
{
    // An unset variable gives the fallback, but text that is no number throws, so a mistyped seed
    // does not quietly run the default ones.
    const char* text = std::getenv(name);
    return text ? ParseNumber<int>(text).value() : fallback;
}

TEST(MutationStroll, DoesEverythingWhenNothingIsDamaged)
{
    const Save save = PlayAndSave();
    Round round(save, 0);
    round.Play();

    const GameData& record = GameData::Instance();
    // CHAD and JAPAN are the two that PlayAndSave() solves.
    EXPECT_THAT(save.solved, testing::SizeIs(2));
    EXPECT_GT(SolvedQuestions().size(), save.solved.size());
    // One fail comes with the save, from PERU, so the stroll has to add at least one of its own.
    EXPECT_GE(record.totalFails, 2);
    EXPECT_EQ(record.totalSpins, 1);
    EXPECT_EQ(record.dailyRewardDays, 2);
    EXPECT_FALSE(round.player.platform.http.RequestsTo("belomi.png").empty());
}

class Mutations : public testing::TestWithParam<int> {};

// PENNARO_FIRST_SEED and PENNARO_SEEDS choose other seeds: one to repeat a failure, or many for a longer search.
TEST_P(Mutations, LeaveTheGamePlayableAndTheProgressWhole)
{
    const Save save = PlayAndSave();
    const int count = NumberFromEnvironment("PENNARO_SEEDS", kSeedsPerShard);
    // Shard 3 with 64 seeds plays 192 to 255. With PENNARO_SEEDS at 1, shard 0 plays exactly the
    // seed named by PENNARO_FIRST_SEED.
    const int first = NumberFromEnvironment("PENNARO_FIRST_SEED", 0) + GetParam() * count;
    for (int number = first; number < first + count && !HasFailure(); ++number) {
        // Printed beforehand, because a sanitizer ends the process without a word from the test.
        std::cout << "seed " << number << std::endl;
        const auto seed = static_cast<unsigned>(number);
        Round round(save, seed);
        // The remainder picks the target: seed 11 leaves 3, the settings file. Three seeds of
        // every eight go to the player's file.
        round.Damage(kTargets[seed % kTargets.size()]);
        round.Play();
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, Mutations, testing::Range(0, kShards));

} // namespace
} // namespace pennaro
