#pragma once

#include "engine/core/signal.h"

/// How a content load ends: with exactly one of these. Whoever hears of a failure starts the offline copy, which
/// always ends with `contentReady`.
namespace pennaro::LoaderHooks {

/// The current database has its record.
inline Signal<> contentReady;
/// The settings document could not be read, or was refused.
inline Signal<> settingsFaulted;
inline Signal<> settingsCanceled;
/// The level document could not be read, was cancelled or was refused.
inline Signal<> levelsFailed;

} // namespace pennaro::LoaderHooks
