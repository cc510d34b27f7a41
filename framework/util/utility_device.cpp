/*
 * Answers questions about the device and opens the app's outside links, passing the work on to the
 * platform layer. A link goes through OpenLink, which takes its address from the deploy settings
 * and falls back to an HTML page among the content files when that setting is empty. ContactUs
 * follows the same pattern with a mail address in place of a link.
 */
#include <filesystem>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"
#include "platform/link_opener.h"

namespace ZtFramework::Utility {
namespace {

using platform::ThisDevice;

bool OpenOwnPage(std::string_view name) {
  const auto file = ContentFiles::Find(fmt::format("pages/{}.html", name));
  if (!file) Log::Error("The page pages/{}.html is missing", name);
  return file && platform::Links().OpenPage(*file);
}

// The query is added to the configured address alone; the fallback page opens without it.
void OpenLink(std::string_view setting, std::string_view ownPage, std::string_view query = {}) {
  const std::string& url = platform::Deploy().Text(setting);
  url.empty() ? OpenOwnPage(ownPage) : platform::Links().Open(url + std::string(query));
}

}  // namespace

std::string CacheDirectory(std::string_view folder) {
  std::string path = LocalCacheHelper::GetFullPath(folder);
  // Does nothing when the folder is there already and throws when it cannot be made, so a caller
  // that gets a path back has an existing folder.
  std::filesystem::create_directories(path);
  return path;
}

int64_t GetAvailableMemory() { return ThisDevice().AvailableMemory(); }

bool CheckMemoryIsLower(int limitMegabytes) { return GetAvailableMemory() >= limitMegabytes * (int64_t{1} << 20); }

int GetNetworkReachabilityType() {
  switch (ThisDevice().InternetReachability) {
    case platform::Reachability::NotReachable: return 0;
    case platform::Reachability::CarrierData: return 4;
    case platform::Reachability::LocalNetwork: return 128;
  }
  return 256;
}

std::string GetCountryCode() {
  const std::string& culture = ThisDevice().CultureName;
  // The country is taken from the end of the culture name: "en-US" gives "US". A name of fewer
  // than two characters gives an empty code.
  std::string code = culture.size() < 2 ? std::string() : culture.substr(culture.size() - 2);
  Log::Debug("国家/地区代码: {}", code);
  return code;
}

std::string GetPlayerIp() { return platform::Device::OwnAddress(); }

std::string DeviceName() {
  // The name ends up in the mail subject of ContactUs, which has to stay on one line: "My,Phone\n"
  // becomes "My#Phone".
  std::string name = ReplaceAll(ThisDevice().Name, ",", "#");
  std::erase_if(name, [](char letter) { return letter == '\n' || letter == '\r'; });
  return name;
}

bool CheckHaveApp(std::string_view packageName) {
  // With an error code passed in, a missing file gives false instead of an exception.
  std::error_code missing;
  return std::filesystem::is_regular_file(
      fmt::format("/usr/share/applications/{}.desktop", platform::PercentEncode(packageName)), missing);
}

void OpenAppStore() {
  // The "?id=" is appended as it stands, so the store setting must not carry a query of its own.
  OpenLink("links.store_url", "about", "?id=" + platform::PercentEncode(platform::App().Identifier));
}
void OpenFacebook() { OpenLink("links.social_page_url", "about"); }
void OpenPrivacyPolicy() { OpenLink("links.privacy_url", "privacy"); }
void OpenTermsOfService() { OpenLink("links.terms_url", "terms"); }
void OpenAccountDeletion() { OpenLink("links.delete_account_url", "delete_account"); }

bool ContactUs() {
  const std::string address = GlobalInfo::Email();
  if (address.empty()) return OpenOwnPage("about");
  const platform::AppInfo app = platform::App();
  return platform::Links().ComposeMail(address, fmt::format("{} :{} Feedback", DeviceName(), app.ProductName),
                                       fmt::format("\n\n\n\n\n__________________________\nVersion:{}\n", app.Version));
}

}  // namespace ZtFramework::Utility
