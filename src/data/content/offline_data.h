#pragma once

#include <string>

/// The copy of the settings and the levels that ships with the game.
namespace pennaro::OfflineData {

/// Applies the copy where it is newer than what is stored. Returns at once, and always ends with
/// `LoaderHooks::contentReady` in a later frame.
void OfflineMode(std::string databaseName);

/// `OfflineMode` for the database that the player is on.
void LoadCurrentDataBase();

/// For stored content that is up to date: leaves the settings alone, and only puts back, in a later frame, the levels
/// and questions that the stored levels lost, when the copy is of their version. It signals nothing.
void RestoreCurrentDataBase();
/// Whether a restore has yet to end: until it has, nothing should show the levels.
bool IsRestoring();

} // namespace pennaro::OfflineData
