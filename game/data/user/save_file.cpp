#include "game/data/user/save_file.h"

#include <fmt/format.h>
#include <google/protobuf/message_lite.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/storage/local_cache_helper.h"
#include "game/prelude.h"
#include "platform/deploy_settings.h"

namespace ZtGame::SaveFile {
namespace {

// Renames the file to the first free "<name>.damaged-N".
void MoveAside(const std::filesystem::path& file, std::string_view reason) {
  std::error_code error;
  std::filesystem::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (std::filesystem::exists(aside, error));

  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Error("{} cannot be read ({}) nor moved aside ({})", file.string(), reason, error.message());
  } else {
    Log::Warning("{} cannot be read ({}); it is kept as {}", file.string(), reason, aside.filename().string());
  }
}

}  // namespace

std::string UserCachePassword() { return platform::Deploy().Text("save.user_cache_password"); }

std::string UserAssetPassword() { return platform::Deploy().Text("save.user_asset_password"); }

bool Load(const std::string& path, const std::string& password, google::protobuf::MessageLite& record) {
  record.Clear();
  if (!LocalCacheHelper::Exists(path)) return false;
  try {
    if (record.ParseFromString(LocalCacheHelper::Get(path, password).value())) return true;
    throw std::runtime_error("it holds no valid record");
  } catch (const std::exception& error) {
    MoveAside(LocalCacheHelper::GetFullPath(path), error.what());
  }
  record.Clear();
  return false;
}

bool Store(const std::string& path, const std::string& password, const google::protobuf::MessageLite& record) {
  return LocalCacheHelper::Save(path, record.SerializeAsString(), password);
}

}  // namespace ZtGame::SaveFile
