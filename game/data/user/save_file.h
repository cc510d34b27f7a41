#pragma once

#include <string>

namespace google::protobuf {
class MessageLite;
}

// Files that hold one enciphered message, addressed by their path in the private folder.
namespace ZtGame::SaveFile {

// The deploy setting that enciphers the user cache and the level-seed cache.
std::string UserCachePassword();
// The deploy setting that enciphers the inventory.
std::string UserAssetPassword();

// False, with `record` cleared, when there is no usable file. An unreadable one is first moved aside under a new name,
// so that the next save cannot destroy what might still be recovered.
bool Load(const std::string& path, const std::string& password, google::protobuf::MessageLite& record);

// False when the write failed; the file then holds either the previous record or this one.
bool Store(const std::string& path, const std::string& password, const google::protobuf::MessageLite& record);

}  // namespace ZtGame::SaveFile
