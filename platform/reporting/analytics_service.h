#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A named value of an analytics event: `{"level", 3}`, `{"currency", "USD"}`, `{"value", 0.25}`.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

// The analytics and crash-reporting service. Used on the main thread only.
class AnalyticsService {
 public:
  // The name of the service's standard login event.
  static constexpr std::string_view kEventLogin = "login";

  struct DependencyStatus {
    bool available = false;
    std::string problem;
  };

  virtual ~AnalyticsService() = default;

  // Answers on the main thread. Nothing else may be called before an answer that says `available`.
  virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;

  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

  // Records a failure that the game survived, together with the custom keys set so far.
  virtual void LogException(std::string_view description) = 0;
  virtual void SetCustomKey(std::string_view name, std::string_view value) = 0;
};

}  // namespace platform
