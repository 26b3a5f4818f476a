#pragma once

#include "engine/core/signal.h"

/// What the ads ask of the shell.
namespace pennaro::AdHooks {

/// The loader need wait no longer.
inline Signal<> consentStepDone;
/// The coming trip to the background is an ad's.
inline Signal<> leavingForAd;
/// The overlay that blocks taps while an ad opens.
inline Signal<bool> overlayWanted;
inline Signal<> noAdAvailable;

} // namespace pennaro::AdHooks
