/*
 * Turns analytics and attribution calls into JSON records and appends each one to its file as it
 * arrives.
 */
#include "platform/reporting/local_reporting.h"

#include <nlohmann/json.hpp>

namespace platform {

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  nlohmann::ordered_json record = {{"event", name}};
  for (const AnalyticsParameter& parameter : parameters) {
    // Keeps the value's type, so 3 stays a number. A repeated name overwrites the earlier value,
    // and an event without parameters has no "parameters" key.
    std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
  }
  events_.Append(record);
}

void LocalAnalytics::LogException(std::string_view description) {
  crashes_.Append({{"exception", description}, {"keys", customKeys_}});
}

void LocalAttribution::Event(std::string_view name) { file_.Append({{"event", name}}); }

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  file_.Append({{"ad_platform", revenue.adPlatform},
                {"currency", revenue.currency},
                {"revenue", revenue.revenue},
                {"network", revenue.networkName}});
}

}  // namespace platform
