#pragma once

#include <string>
#include <string_view>

namespace platform {

// The marketing-attribution service, which learns of ad milestones and ad revenue. Used on the main thread only.
class AttributionService {
 public:
  struct AdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string networkName;
  };

  virtual ~AttributionService() = default;

  virtual void Event(std::string_view name) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
