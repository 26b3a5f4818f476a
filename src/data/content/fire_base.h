#pragma once

#include "engine/core/process_state.h"

/// The start-up of the cloud services: crash reports, analytics and the document database.
namespace pennaro::FireBase {

/// Set once the services are up and the database has been tried, whether or not it opened.
inline ProcessState<bool> isFirebaseInit;

/// Returns at once and goes on to load the content: from the cloud, or from the offline copy when anything fails.
void FireBaseInitilaize();

/// Whether the dependency check has passed in this process.
bool AreServicesAvailable();

} // namespace pennaro::FireBase
