/*
 * Keeps the text of the update prompt in one cache file and compares version names part by part.
 * Storing and comparing share no state.
 */
#include "game/data/user/update_app_local_data.h"

#include <compare>
#include <cstdint>
#include <system_error>

#include "engine/core/log.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/storage/local_cache_keys.h"
#include "framework/util/string_extention.h"
#include "game/prelude.h"

namespace ZtGame::UpdateAppLocalData {
namespace {

std::string Path() { return fmt::format(LocalCacheKeys::KEY_UPDATEAPP_DATA, 0); }

// Parts that are not both numbers, such as "3b", are compared as texts.
std::strong_ordering ComparePart(std::string_view a, std::string_view b) {
  // Numbers are compared by value, so "10" is later than "9"; as texts it would come first.
  const auto numberA = ParseNumber<int64_t>(a);
  const auto numberB = ParseNumber<int64_t>(b);
  return numberA && numberB ? *numberA <=> *numberB : a <=> b;
}

}  // namespace

void SaveData(std::string_view text) { LocalCacheHelper::Save(Path(), text); }

std::string GetData() {
  try {
    // A missing text and a failed read both end up as an empty string, but only the failure is
    // logged.
    return LocalCacheHelper::Get(Path()).value_or("");
  } catch (const std::system_error& error) {
    Log::Warning("The update notice cannot be read: {}", error.what());
    return "";
  }
}

int CompareVersion(std::string_view a, std::string_view b) {
  const auto partsA = Split(a, ".");
  const auto partsB = Split(b, ".");
  // "1.2" and "1.2.0" give -1 whichever comes first.
  if (partsA.size() != partsB.size()) return -1;
  for (size_t i = 0; i < partsA.size(); ++i) {
    const std::strong_ordering order = ComparePart(partsA[i], partsB[i]);
    // The first unequal part decides: for "1.10.0" and "1.9.5" the 10 beats the 9, and the last
    // parts are never compared.
    if (order != 0) return order > 0 ? 1 : -1;
  }
  return 0;
}

}  // namespace ZtGame::UpdateAppLocalData
