#pragma once

#include <string>
#include <vector>

#include "framework/json/record.h"

namespace ZtFramework {

// The analytics event `name` is logged when a day's ad revenue reaches `threshold`.
struct AdsLTVThresholdConfig {
  double threshold = 0;
  std::string name;
};
ZT_RECORD(AdsLTVThresholdConfig, threshold, name)

// The remote value "AdsLTVThreshold".
struct AdsLTVThresholdConfingWrapper {
  std::vector<AdsLTVThresholdConfig> adsLTVThresholdConfigs;
};
ZT_RECORD(AdsLTVThresholdConfingWrapper, adsLTVThresholdConfigs)

}  // namespace ZtFramework
