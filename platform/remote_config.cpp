/*
 * Serves texts from the active table, which changes only when Activate copies in what Fetch last
 * read. Until then Value answers from what the constructor loaded from the file.
 */
#include "platform/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "platform/damaged_file.h"
#include "platform/files.h"

namespace platform {

using Json = nlohmann::json;

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {
  try {
    Json::parse(ReadFile(file_).value_or("{}")).get_to(active_);
  } catch (const std::exception& error) {
    SetDamagedFileAside(file_, error.what());
  }
}

// The expiry is ignored: each call reads the deploy settings again, one frame later.
engine::Task<bool> LocalRemoteConfig::Fetch(TimeSpan) {
  co_await engine::NextFrame();
  fetched_ = Deploy().Values("remote_config.values");
  co_return true;
}

void LocalRemoteConfig::Activate() {
  if (!fetched_ || *fetched_ == active_) return;
  // Takes effect before the write, so a failed write costs only the copy for the next run.
  active_ = *fetched_;
  engine::Guarded("storing the remote configuration", [&] { WriteFileAtomically(file_, Json(active_).dump(2)); });
}

std::optional<std::string> LocalRemoteConfig::Value(std::string_view key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
