/*
 * Fetches a newer package of tables from the file server and installs it beside the app's cache.
 * Attempt downloads a small version file, decides from it whether the package is wanted, downloads
 * and checks that package, and hands it to a background thread. Install works on a copy and swaps
 * it in at the end, so a failure before the swap leaves the installed tables as they were.
 * RequestUpdate turns runtime errors into a status.
 */
#include "game/app/hot_update/game_updater.h"

#include <future>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/task/wait.h"
#include "framework/json/json.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "game/app/hot_update/zip_file_helper.h"
#include "game/data/config/rls_dbg.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/link_opener.h"

namespace ZtGame {
namespace {

namespace fs = std::filesystem;

// Checked before CompareTwoVersion is called, which throws std::invalid_argument for other text.
// That is a logic error, which the handler in RequestUpdate does not catch.
bool IsVersion(std::string_view text) {
  return std::ranges::all_of(Split(text, "."), [](const std::string& part) { return TryParse<int>(part).has_value(); });
}

// Whether the name stays inside the server's folder when it is appended to an address.
bool IsPlainFileName(std::string_view name) {
  // Subfolders are allowed: "tables/a.zip" passes, while "/a.zip", "../a.zip" and "a.zip?x" do
  // not.
  constexpr auto kNone = std::string_view::npos;
  return !name.starts_with('/') && name.find("..") == kNone && name.find("://") == kNone &&
         name.find_first_of("?#\\") == kNone;
}

bool IsWanted(const HotUpdateConfig& remote) {
  const std::string appVersion = platform::App().Version;
  if (!remote.Version.starts_with(appVersion) || Utility::CompareTwoVersion(remote.Version, appVersion) <= 0)
    return false;
  const std::optional<HotUpdateConfig> installed = GameUpdater::InstalledPackage();
  return !installed || Utility::CompareTwoVersion(remote.Version, installed->Version) > 0;
}

Task<std::string> Download(std::string fileName) {
  // A timeout setting of zero or less is raised to one second.
  const platform::HttpResponse response = co_await platform::Http().Send(
      {.Url = RlsDbg::HotUpdateServer() + platform::PercentEncode(fileName, "/"),
       .Timeout = std::chrono::seconds(std::max(platform::Deploy().Integer("hot_update.timeout_seconds"), 1))});
  if (response.IsSuccess()) co_return response.Body;
  throw std::runtime_error(fmt::format(
      "{}: {}", fileName, response.Error.empty() ? fmt::format("status {}", response.Status) : response.Error));
}

// Lays the package and its version file over a copy of the installed files, then swaps the copy in.
void Install(const fs::path& folder, const fs::path& versionFileName, const std::string& package,
             const std::string& versionFile) {
  // The folder path must not end in a slash, or the staging copy would lie inside the folder that
  // it replaces.
  const fs::path staging = folder.string() + ".staging";
  // Leftovers of an interrupted run would otherwise end up in the new installation.
  fs::remove_all(staging);
  const ScopeExit tidy([&] {
    // The clean-up may run while an exception is in flight, so it must not throw one itself.
    std::error_code ignored;
    fs::remove_all(staging, ignored);
  });
  // Files that the new package does not contain are carried over from the installed one.
  if (fs::is_directory(folder)) LocalCacheHelper::RecursiveCopyDirectory(folder, staging);
  ZipFileHelper::UnZip(staging, package);
  // Written after unpacking, so it wins over an entry of the same name in the package.
  platform::WriteFileAtomically(staging / versionFileName, versionFile);
  platform::ReplaceFolder(staging, folder);
}

// Every file is synced, which for a package of many layouts would hold up the frames for seconds.
Task<> InstallInBackground(std::string package, std::string versionFile) {
  const GlobalInfo& info = GlobalInfo::Instance();
  // std::async copies or moves its arguments before the thread starts, so the thread does not read
  // GlobalInfo.
  std::future<void> work =
      std::async(std::launch::async, Install, info.UnzipGameConfigLocalPath,
                 fs::path(info.ConfigVersionLocalPath).filename(), std::move(package), std::move(versionFile));
  // A wait of zero seconds only polls, which lets frames go on while the files are written.
  co_await WaitUntil([&work] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  // Rethrows here whatever Install threw on its thread.
  work.get();
}

Task<EnumHotUpdateStatus> Attempt() {
  const std::string versionFile = co_await Download(fmt::format("tovanji_hot_config_{}.json", platform::App().Version));
  const auto remote = FromJson<HotUpdateConfig>(versionFile);
  if (!IsVersion(remote.Version)) throw std::runtime_error(fmt::format("\"{}\" is not a version", remote.Version));
  if (!IsWanted(remote)) co_return EnumHotUpdateStatus::OK;
  if (remote.ZipFileName.empty()) co_return EnumHotUpdateStatus::NeedFetch;
  if (!IsPlainFileName(remote.ZipFileName))
    throw std::runtime_error(fmt::format("\"{}\" is not a file name", remote.ZipFileName));

  std::string package = co_await Download(remote.ZipFileName);
  // Compared before anything is written, so a damaged download never reaches the disk.
  if (Utility::md5(package) != remote.Md5) throw std::runtime_error("the package does not match its MD5");
  co_await InstallInBackground(std::move(package), versionFile);
  Log::Info("Installed the table package {}", remote.Version);
  co_return EnumHotUpdateStatus::OK;
}

}  // namespace

Task<EnumHotUpdateStatus> GameUpdater::RequestUpdate() {
  try {
    co_return co_await Attempt();
  } catch (const std::runtime_error& error) {
    Log::Warning("The tables were not updated: {}", error.what());
    co_return EnumHotUpdateStatus::Error;
  }
}

std::optional<HotUpdateConfig> GameUpdater::InstalledPackage() {
  const std::string path = LocalCacheHelper::GetFullPath(GlobalInfo::Instance().ConfigVersionLocalPath);
  std::optional<HotUpdateConfig> stored = TryFromJson<HotUpdateConfig>(engine::ReadFile(path).value_or(""));
  // A stored version that cannot be parsed counts as no package, so IsWanted can compare the
  // result, and the next wanted package replaces it.
  return stored && IsVersion(stored->Version) ? stored : std::nullopt;
}

}  // namespace ZtGame
