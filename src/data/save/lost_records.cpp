/*
 * Fills the gaps of one level tree from another, going down from databases to levels to questions.
 * Each step matches records by name or id, replaces the values of a damaged one, adds the missing
 * ones and reports whether it took anything. Results are joined with | and not ||, so that no
 * merge is skipped once something was taken.
 */
#include "data/save/lost_records.h"

#include "data/save/repairs.h"

#include <algorithm>

namespace pennaro {
namespace {

// Tries the repair on a throwaway copy, so the record itself stays as it is and the ranges are
// those of RepairOwnValues.
template <class Record>
bool IsDamaged(const Record& record)
{
    Record repaired = record;
    return RepairOwnValues(repaired);
}

/// Takes what the stored map lacks.
template <class Map>
bool TakeLostEntries(std::optional<Map>& stored, const std::optional<Map>& copy)
{
    if (!copy)
        return false;
    if (!stored)
        stored.emplace();
    const std::size_t before = stored->size();
    // insert leaves keys that are already there alone: with 1 and 2 stored and 2 and 3 in the
    // copy, the stored 2 stays and 3 is added.
    stored->insert(copy->begin(), copy->end());
    return stored->size() != before;
}

bool MergeQuestion(QuestionProgress& stored, const QuestionProgress& copy)
{
    // Content never gives a question without answers.
    if (IsDamaged(stored) || stored.answers.empty()) {
        stored = copy;
        return true;
    }
    return TakeLostEntries(stored.paintFlagAnswer, copy.paintFlagAnswer);
}

/// Records found by id are merged, and those that the stored list lacks are put after the one before them.
template <class Ref, class Merge>
bool MergeById(std::vector<Ref>& stored, const std::vector<Ref>& copy, Merge merge)
{
    bool took = false;
    auto next = stored.begin();
    for (const Ref& record : copy) {
        const auto found = std::ranges::find(stored, record->id, [](const Ref& entry) { return entry->id; });
        if (found == stored.end()) {
            // Take stored 1, 3 and a copy of 1, 2, 3: once 1 is found, next points at 3, so 2 goes
            // in before it. The insert may move the whole list, so next is taken from its result.
            next = std::next(stored.insert(next, std::make_shared<typename Ref::element_type>(*record)));
            took = true;
        } else {
            took |= merge(**found, *record);
            next = std::next(found);
        }
    }
    return took;
}

/// Its questions are shared with the copy's tree, which is thrown away.
bool MergeLevel(LevelProgress& stored, const LevelProgress& copy)
{
    bool took = false;
    if (IsDamaged(stored)) {
        // The questions are set aside first, since the assignment would replace the stored list
        // with the copy's; they are merged one by one below.
        std::vector<QuestionRef> questions = std::move(stored.levels);
        stored = copy;
        stored.levels = std::move(questions);
        took = true;
    }
    return MergeById(stored.levels, copy.levels, MergeQuestion) | took;
}

bool MergeDataBase(LevelsDataBase& stored, const LevelsDataBase& copy)
{
    bool took = false;
    if (IsDamaged(stored)) {
        LevelsDataBase kept = copy;
        kept.levelProgresses = std::move(stored.levelProgresses);
        kept.championObject = std::move(stored.championObject);
        kept.championObjectQuestionList = std::move(stored.championObjectQuestionList);
        stored = std::move(kept);
        took = true;
    }
    // A run without questions counts as lost. One that has them is kept whole, even where the copy
    // differs.
    if ((!stored.championObject || stored.championObject->levelProgress->levels.empty()) && copy.championObject) {
        stored.championObject = copy.championObject;
        took = true;
    }
    if (!stored.championObjectQuestionList && copy.championObjectQuestionList) {
        stored.championObjectQuestionList = copy.championObjectQuestionList;
        took = true;
    }
    return MergeById(stored.levelProgresses, copy.levelProgresses, MergeLevel) | took;
}

} // namespace

bool TakeLostRecords(std::vector<LevelsDataBase>& stored, const std::vector<LevelsDataBase>& copy)
{
    bool took = false;
    for (const LevelsDataBase& kept : copy) {
        const auto found = std::ranges::find(stored, kept.dataBase, &LevelsDataBase::dataBase);
        if (found == stored.end()) {
            stored.push_back(kept);
            took = true;
        } else {
            took |= MergeDataBase(*found, kept);
        }
    }
    return took;
}

} // namespace pennaro
