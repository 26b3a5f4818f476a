#pragma once

#include "data/content/document.h"
#include "data/content/level_document.h"

/// Applies the settings and the levels, wherever they came from, to the two records. Nothing here saves.
namespace pennaro::ContentDocuments {

/// What the settings say of one content database.
struct DbInfo {
    std::string code;
    int version = 0;
};

/// Applies the document if it is newer than the stored settings or the app has been updated, and says whether it did.
/// Throws `DocumentError` for one that is unsound or does not list the current database.
bool ApplyGeneralData(const Json& document);

/// From the stored settings.
std::optional<DbInfo> FindDbInfo(std::string_view databaseName);
/// From a settings document, applied or not. Throws `DocumentError` when it has no such entry.
DbInfo ReadDbInfo(const Json& document, std::string_view databaseName);

/// An empty record for the current database.
LevelsDataBase& AddDatabaseRecord();

/// The first fill of a record.
void FillLevels(LevelsDataBase& record, const LevelDocument& document, const DbInfo& info);
/// Brings newer content into a record. The player's progress stays, and so does whatever is no longer listed.
void MergeLevels(LevelsDataBase& record, const LevelDocument& document, const DbInfo& info);

/// Puts back, fresh from a document of the record's own version, the levels and questions that the record has lost,
/// each in its place. Nothing that the record holds changes, but for the finished levels that gain a question and the
/// unlock amounts. A level goes back only when the player's first installed version ("none" for unknown) could play
/// it: one that needs a newer app may have been held back, not lost.
void RestoreLevels(LevelsDataBase& record, const LevelDocument& document, std::string_view firstVersion);

/// Reopens the finished levels that have gained a question, and sets the stars and coins that unlock each level.
void SetUnlockAmounts(const std::vector<LevelRef>& levels);

} // namespace pennaro::ContentDocuments
