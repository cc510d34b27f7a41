#include "game/data/config/rls_dbg.h"

#include <fmt/format.h>

#include "platform/deploy_settings.h"

namespace ZtGame::RlsDbg {
namespace {

// A host is reached by HTTPS unless the setting names a scheme itself.
std::string PublicAddress(std::string_view hostKey, std::string_view path) {
  const std::string& host = platform::Deploy().Text(hostKey);
  if (host.empty()) return "";
  return fmt::format("{}{}{}", host.find("://") == std::string::npos ? "https://" : "", host, path);
}

// The AI services are called by the game's server, inside its own network.
std::string AiAddress(std::string_view portKey, std::string_view path) {
  const std::string& host = platform::Deploy().Text("web.ai_host");
  return host.empty() ? "" : fmt::format("http://{}:{}{}", host, platform::Deploy().Integer(portKey), path);
}

}  // namespace

std::string HotUpdateServer() { return platform::Deploy().Text("hot_update.url"); }

std::string DataCenter() { return PublicAddress("web.data_center_host", "/api/report/clientlog"); }

std::string AccountURL() { return PublicAddress("web.account_host", "/login/authorize"); }

std::string AI_HOST() { return AiAddress("web.ai_proxy_port", "/api/aiproxy/"); }

std::string AI_RESPONSE() { return AiAddress("web.ai_response_port", "/ai_response"); }

}  // namespace ZtGame::RlsDbg
