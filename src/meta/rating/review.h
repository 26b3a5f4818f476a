#pragma once

#include "engine/core/signal.h"

#include <string>

// What follows a rating, whether it was given in the dialog or on a strip.
namespace pennaro {

class Node;

/// Ends the rating prompts for good.
void RecordRating(int starAmount);

/// A lower rating leads to the feedback dialog instead.
bool DeservesReview(int starAmount);

/// Runs the app store's review behind a spinner, or opens the game's listing page when that fails. It goes on whatever
/// becomes of the caller, so that no spinner is left standing.
void StartReview(Node& spinner, std::string storeListingUrl, Action onEnd);

} // namespace pennaro
