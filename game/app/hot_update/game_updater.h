#pragma once

#include <optional>

#include "engine/task/task.h"
#include "game/data/config/update_config.h"
#include "game/prelude.h"

namespace ZtGame {

enum class EnumHotUpdateStatus {
  Error,
  OK,         // there was nothing to fetch, or the package is installed
  NeedFetch,  // a newer package exists but was not installed
};

class IGameUpdater {
 public:
  virtual ~IGameUpdater() = default;

  // One attempt; it never throws.
  virtual Task<EnumHotUpdateStatus> RequestUpdate() = 0;
};

// Installs the file server's package of tables and layouts for this app version, wholly or not at all.
class GameUpdater final : public IGameUpdater {
 public:
  Task<EnumHotUpdateStatus> RequestUpdate() override;

  // Nothing when no package is installed or its version file cannot be read.
  static std::optional<HotUpdateConfig> InstalledPackage();
};

}  // namespace ZtGame
