/*
 * Derives the game's identifiers from the device id and reads language and support address from
 * the platform layer.
 */
#include "framework/startup/global_info.h"

#include <cstdint>

#include "framework/storage/security_helper.h"
#include "framework/util/utility.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"

namespace ZtFramework {
namespace {

constexpr size_t kHardIdLength = 31;

// Reads the first eight hexadecimal digits as a signed 32-bit number and shifts zero and negatives
// up by INT32_MAX: "ffffffff" is -1 and becomes 2147483646.
int NumericId(const std::string& digest) {
  const auto leading = static_cast<int32_t>(std::stoul(digest.substr(0, 8), nullptr, 16));
  return leading > 0 ? leading : leading + INT32_MAX;
}

}  // namespace

std::string GlobalInfo::Language() { return platform::ThisDevice().CultureName; }
std::string GlobalInfo::Email() { return platform::Deploy().Text("links.support_email"); }

std::string GlobalInfo::WrapId(const std::string& id) {
  return "###" + SecurityHelper::ToAESEncrypt(id, platform::Deploy().Text("device.id_key")) + "###";
}

void GlobalInfo::SetDeviceid(std::string value) {
  deviceid_ = std::move(value);
  // A shorter id is kept whole. This must precede EncryptHardid, which is made from it.
  HardId = deviceid_.substr(0, kHardIdLength);
  EncryptDeviceid = WrapId(Utility::md5(deviceid_));
  EncryptHardid = WrapId(Utility::md5(HardId));
  UniqueUserID = NumericId(Utility::md5(deviceid_));
}

}  // namespace ZtFramework
