#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/task/task.h"
#include "platform/deploy_settings.h"
#include "platform/time_span.h"

namespace platform {

// Texts by key that the game's makers can change without a release. Fetched values count once they are activated.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  // Answers whether the fetch succeeded. Values fetched less than `cacheExpiry` ago may be used again.
  virtual engine::Task<bool> Fetch(TimeSpan cacheExpiry) = 0;
  virtual void Activate() = 0;
  virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

// Fetches from a deploy setting, and keeps the activated values in a file from one run to the next.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  explicit LocalRemoteConfig(std::filesystem::path file);

  engine::Task<bool> Fetch(TimeSpan cacheExpiry) override;
  void Activate() override;
  std::optional<std::string> Value(std::string_view key) const override;

 private:
  std::filesystem::path file_;
  DeploySettings::Table active_;
  std::optional<DeploySettings::Table> fetched_;
};

}  // namespace platform
