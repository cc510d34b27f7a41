/*
 * Takes the place of the analytics service and writes events, exceptions and custom keys as text
 * into one list, in the order of the calls. A test compares these lines with plain strings, and
 * taking them empties the list. Two public fields let the test choose the outcome of the
 * dependency check and name an event that throws.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "platform/reporting/analytics_service.h"

namespace tests {

// An analytics service that keeps each call as a line such as "got_items entry=1".
class RecordingAnalytics : public platform::AnalyticsService {
 public:
  static RecordingAnalytics& Install() {
    return engine::Services::Provide<platform::AnalyticsService>(std::make_unique<RecordingAnalytics>());
  }

  // Answers before it returns, so nothing has to be pumped.
  void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override { done({available}); }

  void LogEvent(std::string_view name, std::span<const platform::AnalyticsParameter> parameters) override {
    // Throws before a line is added, so a refused event leaves no trace in the list.
    if (name == failingEvent) throw std::runtime_error("refused");
    std::string& line = lines_.emplace_back(name);
    for (const auto& parameter : parameters) {
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
  }

  void LogException(std::string_view description) override {
    lines_.push_back(fmt::format("exception {}", description));
  }
  void SetCustomKey(std::string_view name, std::string_view value) override {
    lines_.push_back(fmt::format("key {}={}", name, value));
  }

  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

  bool available = true;
  std::string failingEvent;

 private:
  std::vector<std::string> lines_;
};

}  // namespace tests
