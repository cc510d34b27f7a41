#pragma once

#include <cstdint>

#include "platform/date_time.h"

// Dates in records that also travel to the server. One set on this device is stored as a local date; one taken from the
// server is stored as universal time without a kind.
namespace ZtGame::SyncedDate {

// The stored form of the server's time.
inline int64_t FromUnixSeconds(int64_t seconds) {
  return platform::DateTime::FromUnixSeconds(seconds).WithKind(platform::DateTimeKind::Unspecified).ToBinary();
}

inline platform::DateTime ToUniversalTime(int64_t stored) {
  const auto date = platform::DateTime::FromBinary(stored);
  const bool isLocal = date.Kind() == platform::DateTimeKind::Local;
  return isLocal ? date.ToUniversalTime() : date.WithKind(platform::DateTimeKind::Utc);
}

inline platform::DateTime ToLocalTime(int64_t stored) { return ToUniversalTime(stored).ToLocalTime(); }
inline int64_t ToUnixSeconds(int64_t stored) { return ToUniversalTime(stored).ToUnixSeconds(); }

}  // namespace ZtGame::SyncedDate
