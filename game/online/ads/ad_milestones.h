#pragma once

#include <cstdint>
#include <vector>

#include "framework/ads/ad_config.h"
#include "game/prelude.h"

namespace ZtGame {

// The digit groups of a setting in that base, least significant first: 4005007 in base 1000 is 7, 5, 4.
std::vector<int> GetTimesFromIntValue(std::int64_t value, int base);

// Counts an impression and reports every configured milestone that the counts have just reached.
void OnFirebaseAdImpressionToEvent(AdMobUnit unit);

}  // namespace ZtGame
