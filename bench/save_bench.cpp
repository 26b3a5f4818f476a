/*
 * Times the two halves of saving, turning the settings and a player's data into JSON text and
 * reading them back, for a made-up player who has played everything. Each benchmark runs at the
 * usual amount of content and at ten times that, to show how the time grows. The player is built
 * before the timed loop, so only the conversions count.
 */
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/language_codes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

/// About as much as the game ships with.
constexpr int kLevels = 70;
constexpr int kQuestionsPerLevel = 10;

LanguageTexts InEveryLanguage(const std::string& text)
{
    LanguageTexts texts;
    for (const std::string_view code : kLanguageCodes)
        texts[code] = text;
    return texts;
}

QuestionRef PlayedQuestion()
{
    auto question = std::make_shared<QuestionProgress>();
    question->answers = InEveryLanguage("CÔTE D'IVOIRE");
    question->imageName = "flag_ci";
    question->word = U"CÔTEDIVOIRE";
    // One state for each letter, sized from the text itself: 11 for the word, and 15 for the
    // letters with their four extra ones.
    question->wordColorState.emplace(question->word->size(), ColorLetterState::green);
    question->letters = U"CÔTEDIVOIREABFG";
    question->lettersColorState.emplace(question->letters->size(), ColorLetterState::white);
    return question;
}

/// The largest save there is: every question has been played, and the champions pool holds them all again.
GameData VeteranPlayer(std::int64_t timesTheContent)
{
    GameData player;
    LevelsDataBase& dataBase = player.levelsDataBase.emplace_back();
    auto& pool = dataBase.championObjectQuestionList.emplace();
    while (std::ssize(dataBase.levelProgresses) < kLevels * timesTheContent) {
        LevelProgress& level = *dataBase.levelProgresses.emplace_back(std::make_shared<LevelProgress>());
        level.titleLang = InEveryLanguage("FLAGS 12");
        // The pool gets the reference that the level has just stored, so no second question is
        // made. At ten times the content that is 700 levels and 7000 questions, with 7000 entries
        // in the pool.
        while (level.levels.size() < kQuestionsPerLevel)
            pool.push_back(level.levels.emplace_back(PlayedQuestion()));
    }
    return player;
}

void BuildSaveTexts(benchmark::State& state)
{
    // The argument 1 is registered before 10, so "the above" is the row just printed. Ten times
    // the content in at most twelve times the time leaves room for little more than linear growth;
    // quadratic work would take about a hundred times as long.
    state.SetLabel(state.range() == 1 ? "goal: under 20 ms" : "goal: at most twelve times the above");
    const FireStoreData settings;
    const GameData player = VeteranPlayer(state.range());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::ConvertToJsonString(settings.Save()));
        benchmark::DoNotOptimize(Utilities::ConvertToJsonString(player.Save()));
    }
}
BENCHMARK(BuildSaveTexts)->ArgName("content")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void LoadSaveTexts(benchmark::State& state)
{
    state.SetLabel(state.range() == 1 ? "goal: under 40 ms" : "goal: at most twelve times the above");
    // Both texts are made once, outside the loop, so that writing them is not timed with the
    // loading.
    const std::string settings = Utilities::ConvertToJsonString(FireStoreData().Save());
    const std::string player = Utilities::ConvertToJsonString(VeteranPlayer(state.range()).Save());
    for (auto _ : state) {
        benchmark::DoNotOptimize(FireStoreData().LoadSaveData(Json::parse(settings)));
        // Each round parses the text again and loads into a new object, so nothing is left over
        // from the round before.
        benchmark::DoNotOptimize(GameData().LoadSaveData(Json::parse(player)));
    }
}
BENCHMARK(LoadSaveTexts)->ArgName("content")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
