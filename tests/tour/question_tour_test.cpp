/*
 * Walks through questions answered with letters: wrong and right tries, enlarged pictures, the
 * prize after a solved question, and answers that are hard to lay out. Records are prepared while
 * launching, so that tutorials and unlocked levels do not get in the way. Where an animation
 * decides when the next state comes, the tests wait for a named node instead of a fixed time.
 */
#include "support/tour.h"

namespace pennaro {
namespace {

// Raises what each level asks for by 11 stars, from 5 to 16 for example, so that the star won by a
// test does not unlock a level and bring up its dialog.
void KeepLevelsLocked(LevelsDataBase& database)
{
    for (const LevelRef& level : database.levelProgresses)
        level->starAmount += 11;
}

TEST_F(Tour, QuestionLetters)
{
    player.Launch([](GameData& record, LevelsDataBase& database) {
        record.isFingerTutorial = false;
        KeepLevelsLocked(database);
    });
    player.OpenQuestion("BRAZIL");
    Look("question_first");
    player.Tap("hint");
    player.FailOnce();
    Look("question_wrong_try");
    player.Tap("flagBG");
    Look("question_enlarged");
    // The second tap puts the flag back to its size, which must happen before the letters are used
    // again.
    player.Tap("flagBG");
    player.Solve();
    Look("question_cheer");
    player.WaitFor("nextButton");
    Look("question_next");
    // Opening the same question again shows its solved state, without the cheer.
    player.OpenQuestion("BRAZIL");
    Look("question_solved");
}

TEST_F(Tour, QuestionPrize)
{
    // Content is changed before Launch, so that the game starts with it.
    player.content.Set("prizeInterval", "1");
    player.Launch([](GameData& record, LevelsDataBase& database) {
        record.isRateUs = false;
        // With four questions solved already, PARIS is the fifth.
        database.questionSolved = 4;
        KeepLevelsLocked(database);
    });
    player.OpenQuestion("PARIS");
    player.Solve();
    player.WaitFor("presentShine");
    Look("prize_bar_full");
    player.WaitFor("presentAnim");
    Look("prize_opening", 1.6s);
    player.WaitFor("noThanksButton");
    Look("prize_choice");
    player.Tap("noThanksButton");
    Look("prize_taken", 2.4s);
    player.OpenQuestion("PARIS");
    Look("question_solved_rating", 1.6s);
}

TEST_F(Tour, QuestionPlace)
{
    player.content.UseLevels({{CategoryFlags::palces, {"EGYPT"}}});
    player.Launch();
    player.OpenQuestion("EGYPT");
    Look("question_place");
    player.FailWithDecoy();
    Look("question_grey_key", 2s);
    player.Tap("flagBG");
    Look("question_place_enlarged");
}

TEST_F(Tour, QuestionLetterShapes)
{
    // Letters told apart by a tail or by their size: final letters in Hebrew, small kana in Japanese.
    const std::vector<std::string> answers{"LONDON", "GREECE"};
    player.content.UseLevels({{CategoryFlags::capital, {answers[0]}}, {CategoryFlags::countries, {answers[1]}}});
    player.Launch();
    // The number gives the pictures names that do not depend on the answer: LONDON makes
    // question_shapes_1 and question_shapes_1_solved.
    for (int number = 0; const std::string& answer : answers) {
        const std::string name = "question_shapes_" + std::to_string(++number);
        player.OpenQuestion(answer);
        Look(name);
        player.Solve();
        Look(name + "_solved", 1.5s);
    }
}

TEST_F(Tour, QuestionLongAnswers)
{
    const std::vector<std::string> answers{"CENTRAL AFRICAN REPUBLIC", "BOSNIA AND HERZEGOVINA", "DOMINICAN REPUBLIC"};
    player.content.UseLevels({{CategoryFlags::maps, answers}});
    player.Launch(
        [&answers](GameData& record, LevelsDataBase&) { record.freeHintsAmount = static_cast<int>(answers.size()); });
    for (int number = 0; const std::string& answer : answers) {
        player.OpenQuestion(answer);
        player.Tap("hint");
        Look("question_long_" + std::to_string(++number));
        player.FailOnce();
    }
    // The last question, DOMINICAN REPUBLIC, is still open after its failed try, so this picture
    // and the enlarged map are of it.
    Look("question_long_filled");
    player.Tap("mapBG");
    Look("question_map_enlarged");
}

} // namespace
} // namespace pennaro
