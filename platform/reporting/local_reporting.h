/*
 * Implements the analytics and attribution interfaces on top of JsonLinesFile. The constructors
 * only build paths; a file appears with the first record appended to it. Custom keys gather in
 * memory and reach the disk only as part of an exception record.
 */
#pragma once

#include <filesystem>
#include <map>

#include "platform/reporting/analytics_service.h"
#include "platform/reporting/attribution_service.h"
#include "platform/reporting/json_lines_file.h"

// Desktop stand-ins that send nothing anywhere: they append to capped files in `folder`.
namespace platform {

// Writes "analytics.jsonl" and "crashes.jsonl".
class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(const std::filesystem::path& folder)
      : events_(folder / "analytics.jsonl"), crashes_(folder / "crashes.jsonl") {}

  // Calls `done` before it returns, so a caller must be ready for the answer when it asks.
  void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override {
    done({.available = true});
  }
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  void LogException(std::string_view description) override;
  void SetCustomKey(std::string_view name, std::string_view value) override { customKeys_[std::string(name)] = value; }

 private:
  // Separate files have separate caps, so a flood of events cannot push out exception records.
  JsonLinesFile events_;
  JsonLinesFile crashes_;
  std::map<std::string, std::string> customKeys_;
};

// Writes "attribution.jsonl".
class LocalAttribution : public AttributionService {
 public:
  explicit LocalAttribution(const std::filesystem::path& folder) : file_(folder / "attribution.jsonl") {}

  void Event(std::string_view name) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;

 private:
  JsonLinesFile file_;
};

}  // namespace platform
