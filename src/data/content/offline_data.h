#pragma once

#include <string>

/// The copy of the settings and the levels that ships with the game.
namespace pennaro::OfflineData {

/// Applies the copy where it is newer than what is stored. Returns at once, and always ends with
/// `LoaderHooks::contentReady` in a later frame.
void OfflineMode(std::string databaseName);

/// `OfflineMode` for the database that the player is on.
void LoadCurrentDataBase();

} // namespace pennaro::OfflineData
