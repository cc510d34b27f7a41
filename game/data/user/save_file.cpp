/*
 * Turns protobuf messages into password-protected files and back through LocalCacheHelper. Load
 * tells a missing file, which is left at that, from an unreadable one, which it sets aside.
 */
#include "game/data/user/save_file.h"

#include <google/protobuf/message_lite.h>

#include <stdexcept>

#include "framework/storage/local_cache_helper.h"
#include "game/prelude.h"
#include "platform/damaged_file.h"
#include "platform/deploy_settings.h"

namespace ZtGame::SaveFile {

std::string UserCachePassword() { return platform::Deploy().Text("save.user_cache_password"); }

std::string UserAssetPassword() { return platform::Deploy().Text("save.user_asset_password"); }

bool Load(const std::string& path, const std::string& password, google::protobuf::MessageLite& record) {
  record.Clear();
  if (!LocalCacheHelper::Exists(path)) return false;
  try {
    // An empty result makes value() throw, so it ends in the same handler as a failed parse.
    if (record.ParseFromString(LocalCacheHelper::Get(path, password).value())) return true;
    throw std::runtime_error("it holds no valid record");
  } catch (const std::exception& error) {
    platform::SetDamagedFileAside(LocalCacheHelper::GetFullPath(path), error.what());
  }
  // A failed parse can leave some fields filled, so the record is emptied again.
  record.Clear();
  return false;
}

bool Store(const std::string& path, const std::string& password, const google::protobuf::MessageLite& record) {
  return LocalCacheHelper::Save(path, record.SerializeAsString(), password);
}

}  // namespace ZtGame::SaveFile
