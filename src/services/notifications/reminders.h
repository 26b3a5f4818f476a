#pragma once

/// The notifications that call the player back, and the bonuses that they promise.
namespace pennaro::Reminders {

enum class Session { first, later };

/// Once per process. Returns whether a bonus has fallen due and waits for the gift dialog.
[[nodiscard]] bool RetentionNotifications(Session session);

/// Keeps the first-run and forgotten-spin reminders ahead of a player who is still here: to be called again after
/// `resendSeconds`.
void ResendedNotifications(Session session, float resendSeconds);

} // namespace pennaro::Reminders
