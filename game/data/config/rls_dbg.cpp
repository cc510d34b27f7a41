#include "game/data/config/rls_dbg.h"

#include <fmt/format.h>

#include "platform/deploy_settings.h"

namespace ZtGame::RlsDbg {
namespace {

// A host is reached by HTTPS unless the setting names a scheme itself.
std::string PublicAddress(const std::string& host, std::string_view path) {
  if (host.empty()) return "";
  return fmt::format("{}{}{}", host.find("://") == std::string::npos ? "https://" : "", host, path);
}

// The account and AI services are called by the game's server, which has them on its own machine unless a setting
// names another.
std::string HostBehindServer(std::string_view hostKey) {
  const std::string& host = platform::Deploy().Text(hostKey);
  return host.empty() && !platform::Deploy().Text("server.host").empty() ? "127.0.0.1" : host;
}

std::string AiAddress(std::string_view portKey, std::string_view path) {
  const std::string host = HostBehindServer("web.ai_host");
  return host.empty() ? "" : fmt::format("http://{}:{}{}", host, platform::Deploy().Integer(portKey), path);
}

}  // namespace

std::string HotUpdateServer() { return PublicAddress(platform::Deploy().Text("hot_update.url"), "/1019/"); }

std::string DataCenter() {
  return PublicAddress(platform::Deploy().Text("web.data_center_host"), "/api/report/clientlog");
}

std::string AccountURL() { return PublicAddress(HostBehindServer("web.account_host"), "/login/authorize"); }

std::string AI_HOST() { return AiAddress("web.ai_proxy_port", "/api/aiproxy/"); }

std::string AI_RESPONSE() { return AiAddress("web.ai_response_port", "/ai_response"); }

}  // namespace ZtGame::RlsDbg
