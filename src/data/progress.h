#pragma once

#include "data/game_consts.h"
#include "data/ordered_map.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

// The content of a database together with the player's progress in it. Enumerations are saved as their numbers.
// Levels, questions and the run are shared, because a screen keeps playing one that the tree has dropped; no list holds
// a null.
namespace pennaro {

enum class DataBase { data_worldwide = 0 };

/// The id of the database's level document.
constexpr std::string_view NameOf(DataBase dataBase)
{
    return dataBase == DataBase::data_worldwide ? "data_worldwide" : "";
}

enum class LevelState { progress = 0, done = 1, locked = 2 };

enum class ColorLetterState {
    /// Not judged yet.
    white = 0,
    /// In the answer, at another place.
    yellow = 1,
    green = 2,
    /// A key that is not in the answer.
    disable = 3,
};

enum class CategoryFlags { countries = 1, capital = 2, maps = 3, palces = 4, paint = 5 };

/// The colour of one region of a flag; unpainted while its alpha is 0.
struct ColorObject {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    /// Painted by a hint, and so locked.
    bool isUsedHint = false;

    bool operator==(const ColorObject&) const = default;
};

struct QuestionProgress {
    LanguageTexts answers;
    int id = 0;
    CategoryFlags category{};
    std::string imageName;
    int topicId = 0;
    bool isDone = false;
    /// When the next heart comes back, in Unix seconds by the internet and by the device clock; 0 when none is due.
    std::int64_t timeNextLifeURL = 0;
    std::int64_t timeNextLifeLocal = 0;
    int lifeNum = GameConsts::LIFE_NUM;

    // The letter state, made when the question is first shown. An empty tile holds the zero character.
    std::optional<std::u32string> word;
    std::optional<std::vector<ColorLetterState>> wordColorState;
    std::optional<std::u32string> letters;
    std::optional<std::vector<ColorLetterState>> lettersColorState;

    /// By region index.
    std::optional<std::map<int, ColorObject>> paintFlagAnswer;

    bool operator==(const QuestionProgress&) const = default;
};
using QuestionRef = std::shared_ptr<QuestionProgress>;

/// The tiles and the keyboard are built afresh when the question is next shown.
inline void ClearLetterState(QuestionProgress& question)
{
    question.word.reset();
    question.wordColorState.reset();
    question.letters.reset();
    question.lettersColorState.reset();
}

struct LevelProgress {
    std::optional<LanguageTexts> titleLang;
    bool isSpecialLevel = false;
    /// Open from the start, outside the unlock chain, and no source of champions questions.
    bool isVip = false;
    int levelNum = 0;
    int order = 0;
    int topicId = 0;
    int doneCount = 0;
    /// The stars that open the level, and the coins that open it sooner.
    int starAmount = 0;
    int coinAmount = 0;
    LevelState levelState = LevelState::progress;
    /// The level's questions.
    std::vector<QuestionRef> levels;
    int id = 0;
};
using LevelRef = std::shared_ptr<LevelProgress>;

/// A run of the champions quiz.
struct ChampionObject {
    int questionSolved = 0;
    /// Holds the drawn questions; never null.
    LevelRef levelProgress = std::make_shared<LevelProgress>();
    bool needsToTakePrize = false;
    /// Given for a video, so it pays no reward.
    bool isFromVideo = false;
    /// The day changed while one of its questions was on screen.
    bool needsToDelete = false;
};
using ChampionRef = std::shared_ptr<ChampionObject>;

struct LevelsDataBase {
    std::vector<LevelRef> levelProgresses;
    DataBase dataBase = DataBase::data_worldwide;
    /// Of the level document last applied.
    int version = 0;
    int stars = 0;
    int questionSolved = 0;
    int allTimeStars = 0;
    int weekStars = 0;
    int monthStars = 0;
    /// Null when there is no run today.
    ChampionRef championObject;
    int championQuestionSolvedDay = 0;
    /// What the champions quiz has still to draw from; none before the first draw. Its entries are only read.
    std::optional<std::vector<QuestionRef>> championObjectQuestionList;
};

} // namespace pennaro
