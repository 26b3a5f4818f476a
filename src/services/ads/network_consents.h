#pragma once

#include "platform/ad_consent.h"

namespace pennaro {

/// What the six mediation networks are told, in order. Only consent that was really obtained counts.
std::vector<NetworkConsent> NetworkConsents(ConsentStatus status);

} // namespace pennaro
