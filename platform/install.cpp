/*
 * Builds the platform's services and registers them with engine::Services, where the accessors at
 * the end find them. The order matters: the deploy settings come first, then the data folder and
 * the preferences, then the clock and devices that read both, and last the local services, several
 * of which keep files in the data folder. PlatformOptions picks between implementations, such as a
 * stepped or a system clock, while callers see just the interface.
 */
#include "platform/install.h"

#include <fmt/format.h>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/task/streams.h"
#include "platform/ads/local_ad_network.h"
#include "platform/data_folder.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http_client.h"
#include "platform/link_opener.h"
#include "platform/local_notifications.h"
#include "platform/remote_config.h"
#include "platform/reporting/local_reporting.h"
#include "platform/services_core.h"
#include "platform/settings_store.h"
#include "platform/social/local_social.h"
#include "platform/stepped_clock.h"
#include "platform/store/local_store.h"
#include "platform/system_clock.h"

namespace platform {
namespace {

using engine::Services;

// Registers a T under the type Interface, which is the type that Services::Get must then be asked
// for.
template <class Interface, class T = Interface, class... Args>
T& Provide(Args&&... args) {
  return Services::Provide<Interface>(std::make_unique<T>(std::forward<Args>(args)...));
}

void InstallDeploySettings(const PlatformOptions& options) {
  // Three layers, the later winning: the defaults, the optional settings file and the assignments
  // in their given order. A setting given in all three ends with the value of its last assignment.
  const std::optional<std::string> defaults = engine::ContentFiles::Read("deploy.json");
  if (!defaults) throw SetupError("content/deploy.json is missing");
  DeploySettings& settings = Provide<DeploySettings>(*defaults, "content/deploy.json");
  if (const std::string file = options.SettingsFile.string(); !file.empty()) {
    const std::optional<std::string> overrides = ReadFile(file);
    // A settings file that was asked for must exist; only an empty path means that there is none.
    if (!overrides) throw SetupError(fmt::format("there is no settings file {}", file));
    settings.Override(*overrides, file);
  }
  for (const std::string& assignment : options.Assignments) settings.Assign(assignment);
}

// A log that cannot be written, as on a full disk, is no reason not to play.
void OpenLogFile() {
  try {
    engine::Log::OpenFile(DataPath() / "log.txt");
  } catch (const std::exception& error) {
    engine::Log::Warning("The log goes to the console only: {}", error.what());
  }
}

void InstallStorage(const PlatformOptions& options) {
  // Has to come first, because the log file and the preferences are placed through DataPath().
  Provide<DataFolder>(options.DataDir.empty() ? DataFolder::DefaultPath() : options.DataDir);
  if (options.WriteLogFile) OpenLogFile();
  Provide<SettingsStore>(DataPath() / "prefs.json");
  // Looks the store up in each call instead of holding a reference to it.
  engine::EveryFrame({}, [] { Prefs().SaveChanges(); });
}

void InstallDevices(const PlatformOptions& options) {
  if (options.SteppedFrom) {
    Provide<Clock, SteppedClock>(*options.SteppedFrom);
  } else {
    // Takes the preferences, so InstallStorage must have run.
    Provide<Clock, SystemClock>(Prefs());
  }
  if (options.OpenLinks) {
    Provide<LinkOpener, DesktopLinkOpener>();
  } else {
    Provide<LinkOpener, SilentLinkOpener>();
  }
  Device& device = Provide<Device>(Device::Detect());
  // "local" needs no line of its own, as a detected device already starts with LocalNetwork.
  if (Deploy().Text("device.network") == "none") device.InternetReachability = Reachability::NotReachable;
  if (Deploy().Text("device.network") == "carrier") device.InternetReachability = Reachability::CarrierData;
  Provide<Haptics, NoHaptics>();
  Provide<HttpClient, NetworkHttpClient>();
}

// What a phone's online services would do.
void InstallStandIns() {
  Provide<ServicesCore, LocalServicesCore>();
  Provide<RemoteConfigService, LocalRemoteConfig>(DataPath() / "remote_config.json");
  Provide<NotificationService, LocalNotifications>(DataPath() / "notifications.json");
  // Analytics, attribution and social share this one folder.
  const std::filesystem::path reports = DataPath() / "reports";
  Provide<AnalyticsService, LocalAnalytics>(reports);
  Provide<AttributionService, LocalAttribution>(reports);
  Provide<SocialService, LocalSocial>(reports);
  Provide<AdNetwork, LocalAdNetwork>();
  Provide<StoreService, LocalStore>();
}

}  // namespace

void InstallPlatform(const PlatformOptions& options) {
  try {
    InstallDeploySettings(options);
    InstallStorage(options);
  } catch (const std::system_error& error) {
    throw SetupError(error.what());
  }
  InstallDevices(options);
  InstallStandIns();
}

// These accessors hand out references to what was registered above, so each counts on its Provide
// call having run. InstallDevices itself already uses Deploy() and Prefs().
DeploySettings& Deploy() { return Services::Get<DeploySettings>(); }
const std::filesystem::path& DataPath() { return Services::Get<DataFolder>().Path(); }
SettingsStore& Prefs() { return Services::Get<SettingsStore>(); }
Clock& TheClock() { return Services::Get<Clock>(); }
// The clock answers in UTC; the change to local time happens here and in DeviceNow.
DateTime Now() { return TheClock().UtcNow().ToLocalTime(); }
DateTime DeviceNow() { return TheClock().DeviceUtcNow().ToLocalTime(); }
Device& ThisDevice() { return Services::Get<Device>(); }
LinkOpener& Links() { return Services::Get<LinkOpener>(); }
Haptics& TheHaptics() { return Services::Get<Haptics>(); }
HttpClient& Http() { return Services::Get<HttpClient>(); }

}  // namespace platform
