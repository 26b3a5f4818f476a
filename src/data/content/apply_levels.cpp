/*
 * Brings a player's record into line with a level document in one of three ways: a first fill, a
 * merge of newer content, or a restore of what was lost. In each, levels go in before questions,
 * because a question finds its level by number and topic among those already in the record.
 * Sorting comes before SetUnlockAmounts, which builds a running total over the list. Levels that
 * end up with no questions are dropped.
 */
#include "data/app_version.h"
#include "data/content/content_documents.h"
#include "data/game_data.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace pennaro::ContentDocuments {
namespace {

// 32-bit on purpose: stored unlock thresholds were computed this way.
constexpr float kFirstStarShare = 0.58f;
constexpr float kStarShareStep = 0.02f;
constexpr float kHighestStarShare = 0.8f;
constexpr int kCoinsStep = 50;

/// Finds a question's level: the first in the list with its number and topic.
class LevelFinder {
public:
    // Keeps raw pointers into the shared levels, so a finder must not outlive them. It does not
    // see levels added after it was built.
    explicit LevelFinder(const std::vector<LevelRef>& levels)
    {
        // emplace leaves a key that is already there alone, which is what lets the first of two
        // equal levels win.
        for (const LevelRef& level : levels)
            places.emplace(KeyOf(level->levelNum, level->topicId), level.get());
    }

    LevelProgress* LevelOf(const QuestionEntry& question) const
    {
        const auto found = places.find(KeyOf(question.levelNum, question.topicId));
        return found == places.end() ? nullptr : found->second;
    }

private:
    static std::uint64_t KeyOf(int levelNum, int topicId)
    {
        // The topic fills the upper 32 bits and the level number the lower: topic 2, level 5 gives
        // 8589934597. Going through uint32_t first keeps a negative number from spreading its sign
        // bits into the other half.
        return std::uint64_t{static_cast<std::uint32_t>(topicId)} << 32 | static_cast<std::uint32_t>(levelNum);
    }

    std::unordered_map<std::uint64_t, LevelProgress*> places;
};

// Leaves the id, the number, the state and the questions alone, so a merge cannot undo what the
// player has reached.
void UpdateLevel(LevelProgress& level, const LevelEntry& entry)
{
    level.titleLang = entry.titleLang;
    level.isSpecialLevel = entry.isSpecialLevel;
    level.isVip = entry.isVip;
    level.order = entry.order;
    level.topicId = entry.topicId;
}

/// Null when the level needs a newer app.
LevelProgress* AddLevel(std::vector<LevelRef>& levels, const LevelEntry& entry)
{
    // Throws std::invalid_argument when minVersion is no version.
    if (!Utilities::IsSmallerOrEqualThanCurrentVersion(entry.minVersion))
        return nullptr;
    LevelProgress& level = *levels.emplace_back(std::make_shared<LevelProgress>());
    UpdateLevel(level, entry);
    level.id = entry.id;
    level.levelNum = entry.levelNum;
    // A VIP level starts open because SetUnlockAmounts passes it over and gives it no thresholds.
    level.levelState = entry.isVip ? LevelState::progress : LevelState::locked;
    return &level;
}

/// Null when the content gives it no answers.
QuestionRef MakeQuestion(const QuestionEntry& entry)
{
    if (!entry.answers)
        return nullptr;
    auto question = std::make_shared<QuestionProgress>();
    question->answers = *entry.answers;
    question->imageName = entry.image;
    question->id = entry.id;
    question->topicId = entry.topicId;
    question->category = entry.category;
    return question;
}

void AddQuestion(LevelProgress& level, const QuestionEntry& entry)
{
    if (QuestionRef question = MakeQuestion(entry))
        level.levels.push_back(std::move(question));
}

void UpdateQuestion(QuestionProgress& question, const QuestionEntry& entry)
{
    // The same answers in another order do not count as a change, so a finished question keeps its
    // letters. The comparison has to come before the new answers are assigned below.
    const bool answersChange = entry.answers && !std::ranges::is_permutation(*entry.answers, question.answers);
    // An unfinished question loses its letter state on each merge, even when its answers are the
    // same.
    if (answersChange || !question.isDone)
        ClearLetterState(question);
    if (entry.answers)
        question.answers = *entry.answers;
    question.imageName = entry.image;
    question.category = entry.category;
}

void MergeLevelEntries(std::vector<LevelRef>& levels, const std::vector<LevelEntry>& entries)
{
    std::unordered_map<int, LevelProgress*> byId;
    for (const LevelRef& level : levels)
        byId.emplace(level->id, level.get());
    for (const LevelEntry& entry : entries) {
        // The lookup creates a null slot for an unknown id, and the reference lets AddLevel's
        // result fill it. A second entry with the same id then updates that level instead of
        // adding another. The pointers stay good while the vector grows, because they point to the
        // shared levels and not into the vector.
        if (LevelProgress*& level = byId[entry.id])
            UpdateLevel(*level, entry);
        else
            level = AddLevel(levels, entry);
    }
}

/// The app has been at least its first installed version ever since, so a level that this version could play was let
/// in when the content came; one that needs a newer app may have been held back, and waits for the next merge.
bool WasLetIn(const LevelEntry& entry, const std::optional<AppVersion>& firstVersion)
{
    // An unknown first version lets no level back in. With a first version of 1.18.0, a level that
    // needs 1.20.0 stays out even if the running app could play it now.
    return firstVersion && AppVersion::Parse(entry.minVersion) <= firstVersion;
}

/// True when it added any.
bool RestoreLevelEntries(std::vector<LevelRef>& levels, const std::vector<LevelEntry>& entries,
                         const std::optional<AppVersion>& firstVersion)
{
    std::unordered_set<int> ids;
    for (const LevelRef& level : levels)
        ids.insert(level->id);
    bool added = false;
    // The insert both tests and marks the id, so an entry listed twice is added once.
    for (const LevelEntry& entry : entries)
        if (WasLetIn(entry, firstVersion) && ids.insert(entry.id).second)
            added |= AddLevel(levels, entry) != nullptr;
    return added;
}

/// Puts each question that a level lacks after the one that comes before it in the document. True when it put any.
bool RestoreQuestions(const std::vector<LevelRef>& levels, const std::vector<QuestionEntry>& entries)
{
    const LevelFinder finder(levels);
    std::unordered_map<LevelProgress*, std::size_t> next;
    bool added = false;
    for (const QuestionEntry& entry : entries) {
        LevelProgress* level = finder.LevelOf(entry);
        if (!level)
            continue;
        std::vector<QuestionRef>& questions = level->levels;
        // Where the next missing question of this level goes, starting at 0. With A, B, C in the
        // document and A, C in the record, A moves it to 1, B goes in at 1 and moves it to 2, and
        // C is then found at 2 and moves it to 3. It never passes the end of the list, since it is
        // always one past a question that is there.
        std::size_t& place = next[level];
        const auto stored = std::ranges::find(questions, entry.id, &QuestionProgress::id);
        if (stored != questions.end()) {
            place = static_cast<std::size_t>(stored - questions.begin()) + 1;
        } else if (QuestionRef question = MakeQuestion(entry)) {
            questions.insert(questions.begin() + static_cast<std::ptrdiff_t>(place++), std::move(question));
            added = true;
        }
    }
    return added;
}

// Looks for the question only in the level that the entry names. One that is new to that level
// goes to the end of it, not to its place in the document.
void MergeQuestion(LevelProgress& level, const QuestionEntry& entry)
{
    const auto stored = std::ranges::find(level.levels, entry.id, &QuestionProgress::id);
    if (stored == level.levels.end())
        AddQuestion(level, entry);
    else
        UpdateQuestion(**stored, entry);
}

// Entries whose level is not in the record are skipped, among them those of levels that AddLevel
// held back for a newer app.
void PlaceQuestions(const std::vector<LevelRef>& levels, const std::vector<QuestionEntry>& entries,
                    void (*place)(LevelProgress&, const QuestionEntry&))
{
    const LevelFinder finder(levels);
    for (const QuestionEntry& entry : entries)
        if (LevelProgress* level = finder.LevelOf(entry))
            place(*level, entry);
}

void RemoveEmptyLevels(std::vector<LevelRef>& levels)
{
    std::erase_if(levels, [](const LevelRef& level) { return level->levels.empty(); });
}

void SortByOrder(std::vector<LevelRef>& levels)
{
    // Stable, so levels with equal order keep their relative places from one merge to the next.
    std::ranges::stable_sort(levels, {}, &LevelProgress::order);
}

void ReopenIfUnfinished(LevelProgress& level)
{
    // An empty level stays done, because all_of is true for no questions.
    if (level.levelState == LevelState::done && !std::ranges::all_of(level.levels, &QuestionProgress::isDone))
        level.levelState = LevelState::progress;
}

} // namespace

LevelsDataBase& AddDatabaseRecord()
{
    GameData& player = GameData::Instance();
    return player.levelsDataBase.emplace_back(LevelsDataBase{.dataBase = player.currentDataBase});
}

void FillLevels(LevelsDataBase& record, const LevelDocument& document, const DbInfo& info)
{
    std::vector<LevelRef>& levels = record.levelProgresses;
    levels.clear();
    for (const LevelEntry& entry : document.levels)
        AddLevel(levels, entry);
    PlaceQuestions(levels, document.questions, AddQuestion);
    RemoveEmptyLevels(levels);
    SortByOrder(levels);
    SetUnlockAmounts(levels);
    // Opens the first level of the chain, so it must come after the sort. MergeLevels and
    // RestoreLevels have no such step and leave the states to the player's progress.
    if (!levels.empty())
        levels.front()->levelState = LevelState::progress;
    record.version = info.version;
}

void MergeLevels(LevelsDataBase& record, const LevelDocument& document, const DbInfo& info)
{
    std::vector<LevelRef>& levels = record.levelProgresses;
    MergeLevelEntries(levels, document.levels);
    PlaceQuestions(levels, document.questions, MergeQuestion);
    SortByOrder(levels);
    // Unlike in the first fill, an empty level takes its step of the unlock chain before it goes.
    SetUnlockAmounts(levels);
    RemoveEmptyLevels(levels);
    // Set last, so a step that throws leaves the old version in place and the record still counts
    // as behind the settings.
    record.version = info.version;
}

void RestoreLevels(LevelsDataBase& record, const LevelDocument& document, std::string_view firstVersion)
{
    std::vector<LevelRef>& levels = record.levelProgresses;
    // Levels come back first, still empty, so that RestoreQuestions can find and fill them.
    const bool addedLevels = RestoreLevelEntries(levels, document.levels, AppVersion::Parse(firstVersion));
    // RestoreQuestions stands first in the condition because it must run even when levels were
    // added. If neither call added anything, the record is left exactly as it was.
    if (!RestoreQuestions(levels, document.questions) && !addedLevels)
        return;
    RemoveEmptyLevels(levels);
    SortByOrder(levels);
    SetUnlockAmounts(levels);
}

// Expects the levels in their final order, since each threshold depends on the levels before it.
// With 12 questions in each level, the first three need 0, 7 and 14 stars (0.60 * 12 = 7.2 and
// 0.62 * 24 = 14.88, cut down) and 50, 100 and 150 coins.
void SetUnlockAmounts(const std::vector<LevelRef>& levels)
{
    float share = kFirstStarShare;
    std::size_t questionsBefore = 0;
    int coins = 0;
    for (const LevelRef& level : levels) {
        // Stands before the VIP test, so finished VIP levels are reopened too.
        ReopenIfUnfinished(*level);
        // A VIP level neither takes a step of coins or share nor adds its questions to the count
        // for later levels.
        if (level->isVip)
            continue;
        coins += kCoinsStep;
        level->starAmount = static_cast<int>(share * static_cast<float>(questionsBefore));
        level->coinAmount = coins;
        // Counted only after the level's own threshold is set, so a level never asks for stars
        // from its own questions.
        questionsBefore += level->levels.size();
        share = std::min(share + kStarShareStep, kHighestStarShare);
    }
}

} // namespace pennaro::ContentDocuments
