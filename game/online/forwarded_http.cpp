/*
 * Builds the request that has the game server make an HTTP call, from a type, an address and a
 * body, followed by common headers that describe the game and the device.
 */
#include "game/online/forwarded_http.h"

#include "framework/startup/global_info.h"
#include "game/data/messages.h"
#include "game/prelude.h"
#include "schemas/game_busi.pb.h"

namespace ZtGame {
namespace {

std::vector<std::pair<std::string, std::string>> CommonHttpRequestHeader() {
  const GlobalInfo& info = GlobalInfo::Instance();
  return {{"Content-Type", "application/json"},
          {"Accept", "application/json"},
          {"Language", info.Language()},
          {"PackageName", info.PackageName},
          {"Version", info.GameVersion},
          {"OS", std::to_string(GlobalInfo::OsName)},
          {"Network", "3"},
          {"IMEI", info.HardId}};
}

}  // namespace

HttpForwardReq MakeForwardedRequest(const std::string& url, std::string body) {
  HttpForwardReq request;
  request.set_req_type(kForwardRequestType);
  request.set_url(url);
  request.set_body(std::move(body));
  // The headers are built anew for each request, so a change of language shows in the next one,
  // and their strings can be moved out.
  for (auto& [field, value] : CommonHttpRequestHeader()) AddHeader(request, std::move(field), std::move(value));
  return request;
}

void AddHeader(HttpForwardReq& request, std::string field, std::string value) {
  // The new entry belongs to the request. Entries are appended without a search for the same
  // field, so a name added twice is sent twice.
  HttpHead& head = *request.add_heads();
  head.set_field(std::move(field));
  head.set_value(std::move(value));
}

}  // namespace ZtGame
