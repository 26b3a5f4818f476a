/*
 * Books a solve in the player's progress: the question, the level, the star counts and the
 * analytics. Both entry points begin with CountSolve, and the later steps work from the counts it
 * has raised. A level solve then moves on to the next question and may open the next level, while
 * a champion solve updates its run instead.
 */
#include "gameplay/question/booking.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "data/pictures/images_data.h"
#include "gameplay/question/solve_rules.h"
#include "services/analytics/events_manager.h"
#include "services/notifications/notification_controller.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

LevelsDataBase& CountSolve(LevelProgress& level, QuestionProgress& question)
{
    // Nothing here tests whether the question was done already, so a second call for the same
    // solve would count it twice.
    question.isDone = true;
    ++level.doneCount;
    LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    ++database.questionSolved;
    database.allTimeStars = ++database.stars;
    ++database.weekStars;
    ++database.monthStars;
    return database;
}

void ChooseNextQuestion(LevelProgress& level)
{
    // A reference into the menu, so assigning to it moves the menu on. When nothing is left to
    // solve, the index stays and the level is closed.
    int& current = MainMenuController::instance->currentCelebIndex;
    if (const auto next = NextUnsolved(level, current)) {
        current = *next;
    } else {
        level.levelState = LevelState::done;
        GameData::Instance().levelCompleted = level.levelNum;
    }
}

void ApproachNextLevel(int stars)
{
    MainMenuController& menu = *MainMenuController::instance;
    if (!menu.nextUnlockedLevel)
        return;
    // With a starAmount of 100, the pictures are fetched at 94 and 98 stars and the level opens at
    // 100. Going past the amount opens it too, since champion solves add stars without coming
    // here.
    const int missing = menu.nextUnlockedLevel->starAmount - stars;
    if (missing <= 0) {
        menu.nextUnlockedLevel->levelState = LevelState::progress;
        // Stays set until the finish sequence takes it, either to open the dialog or when it is
        // hidden.
        menu.isNewLevelOpen = true;
    } else if (missing == 6 || missing == 2) {
        // Twice, in case the first download fails.
        ImagesData::DownLoadImagesBackground(*menu.nextUnlockedLevel);
    }
}

void CloseBooks(const QuestionProgress& question, int stars)
{
    NotificationController::RemoveFromHeartNotification(question.id, question.topicId);
    if (const auto milestone = StarMilestone(stars))
        EventsManager::LogEventWithLanguageParameter(*milestone);
}

} // namespace

void BookLevelSolve(LevelProgress& level, QuestionProgress& question, std::string_view answer)
{
    const LevelsDataBase& database = CountSolve(level, question);
    ChooseNextQuestion(level);
    GameData::Instance().isFinishTutorial = true;
    // The paint board logs its own solves.
    if (question.category != CategoryFlags::paint)
        EventsManager::LogEventQuestionFinish(database.questionSolved, answer);
    ApproachNextLevel(database.stars);
    CloseBooks(question, database.stars);
}

void BookChampionSolve(ChampionObject& run, QuestionProgress& question, std::string_view answer)
{
    LevelProgress& level = *run.levelProgress;
    LevelsDataBase& database = CountSolve(level, question);
    ++run.questionSolved;
    EventsManager::LogEventQuestionFinishChampion(++database.championQuestionSolvedDay, answer);
    // The champion run is one level, so its prize is due once every question in it is done.
    if (level.doneCount == std::ssize(level.levels))
        run.needsToTakePrize = true;
    CloseBooks(question, database.stars);
}

} // namespace pennaro
