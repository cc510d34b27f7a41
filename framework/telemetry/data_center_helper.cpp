/*
 * Wraps a record in a signed envelope and posts it as JSON. Envelope puts the common fields before
 * the caller's, writes them as one JSON text, and derives both the content and the signature from
 * that text. Identity and time travel separately in the request headers.
 */
#include "framework/telemetry/data_center_helper.h"

#include <fmt/format.h>

#include "framework/json/json.h"
#include "framework/startup/global_info.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "platform/clock.h"
#include "platform/http_client.h"

namespace ZtFramework::DataCenterHelper {
namespace {

struct PostValue {
  std::string LogName;
  std::string Content;
  std::string Sign;
};
ZT_RECORD(PostValue, LogName, Content, Sign)

PostValue Envelope(const std::string& tableName, const RecordFields& data) {
  const GlobalInfo& info = GlobalInfo::Instance();
  // "DeviceId" carries the unique user number here; the device's own id goes into the "IMEI"
  // header.
  RecordFields record = {
      {"Version", info.GameVersion}, {"GameCode", info.Abbr}, {"DeviceId", std::to_string(info.UniqueUserID)}};
  // Appends without looking for equal names, so a caller should not pass one of the three names
  // above.
  record.insert(record.end(), data.begin(), data.end());
  const std::string json = ToJson(record);
  // The signature covers the plain JSON, a bar and the table name, not the Base64 text. Both
  // values must come from the same `json`, since a different field order would change the hash.
  return {tableName, StringExtention::EncodeBase64(json), Utility::md5(json + '|' + tableName)};
}

RecordFields Headers() {
  const GlobalInfo& info = GlobalInfo::Instance();
  return {{"PackageName", info.PackageName},
          {"Version", info.GameVersion},
          {"OS", "1"},
          {"Network", "3"},
          {"IMEI", info.Deviceid()},
          {"TimeStamp", std::to_string(platform::TheClock().UtcNow().ToUnixSeconds())},
          {"Content-Type", "application/json"},
          {"Cookie",
           fmt::format("ZT_AccessToken={0};ZT_NickName={1};ZT_UserID={1};", info.AccessToken, info.UniqueUserID)}};
}

}  // namespace

void SendDataToDataCenter(const std::string& url, const std::string& tableName, const RecordFields& data) {
  if (url.empty()) return;
  platform::Http()
      .Send({.Url = url, .Method = "POST", .Headers = Headers(), .Body = ToJson(Envelope(tableName, data))})
      .Forget();
}

}  // namespace ZtFramework::DataCenterHelper
