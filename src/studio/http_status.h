/*
 * Names HTTP status codes as plain int constants, inline so that many sources can include them and
 * share one definition.
 */
#pragma once

namespace pennaro::HttpStatus {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooMany = 429;
inline constexpr int kHeadersTooLarge = 431;
inline constexpr int kServerError = 500;
inline constexpr int kUnavailable = 503;

} // namespace pennaro::HttpStatus
