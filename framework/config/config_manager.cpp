/*
 * Finds a table or layout by trying the hot-update folder first and the package second, handing
 * the bytes of either to the same consumer. The consumer rejects bad content by throwing: for a
 * hot file this leads on to the package, for a packaged one it becomes a ContentError that names
 * the path. Tables are decoded once and cached, layouts are parsed on each call.
 */
#include "framework/config/config_manager.h"

#include <google/protobuf/message_lite.h>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "framework/assets/text_assets.h"
#include "framework/startup/global_info.h"
#include "platform/files.h"

namespace ZtFramework {

const std::any* ConfigManager::Table(std::string_view name, std::any (*decode)(std::string_view)) {
  if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  const std::any* table = nullptr;
  // Decoding comes first, so a failure adds nothing. List nodes do not move, so earlier pointers
  // stay valid as tables are added.
  const auto keep = [&](const std::string& json) { table = &tables_.emplace_back(decode(json)); };
  if (!ReadHotFile(name, ".json", keep)) {
    ReadPackaged(name, [&](const std::string& json) {
      if (!json.empty()) keep(json);
    });
  }
  // An empty table is not cached, so the next look-up tries both places again.
  if (table) cache_.emplace(name, table);
  return table;
}

void ConfigManager::ReadLayout(int fillId, std::string_view prefix, google::protobuf::MessageLite& layout) {
  const std::string name = fmt::format("Level{}", fillId);
  const auto parse = [&](const std::string& bytes) {
    if (bytes.empty() || !layout.ParseFromString(bytes)) throw std::runtime_error("not a level layout");
  };
  // For fillId 12 and the prefix "LevelData/", the hot file is "Level12.bytes" and the packaged
  // address "LevelData/Level12.bytes". ParseFromString clears the message first, so a failed hot
  // parse leaves nothing behind.
  if (!ReadHotFile(name, ".bytes", parse)) ReadPackaged(fmt::format("{}{}.bytes", prefix, name), parse);
}

std::optional<std::string> ConfigManager::CheckTheHotGameConfigExist(std::string_view name,
                                                                     std::string_view extension) const {
  const std::string& folder = GlobalInfo::Instance().UnzipGameConfigLocalPath;
  std::string path = fmt::format("{}/{}{}", folder, name, extension);
  // With an error code, is_regular_file reports trouble as false and does not throw.
  std::error_code missing;
  if (folder.empty() || !std::filesystem::is_regular_file(path, missing)) return std::nullopt;
  return path;
}

bool ConfigManager::ReadHotFile(std::string_view name, std::string_view extension, const Consumer& consume) const {
  const std::optional<std::string> path = CheckTheHotGameConfigExist(name, extension);
  if (!path) return false;
  try {
    // A file that cannot be read reaches the consumer as empty text.
    consume(platform::ReadFile(*path).value_or(""));
    return true;
  } catch (const std::runtime_error& error) {
    Log::Warning("{}: {}; the packaged copy is used", *path, error.what());
    return false;
  }
}

void ConfigManager::ReadPackaged(std::string_view address, const Consumer& consume) {
  const std::string* bytes = TextAssets::Instance().Load(address);
  if (!bytes) throw ContentError(TextAssets::ContentPath(address) + " is missing");
  try {
    consume(*bytes);
  } catch (const std::runtime_error& error) {
    throw ContentError(fmt::format("{}: {}", TextAssets::ContentPath(address), error.what()));
  }
}

}  // namespace ZtFramework
