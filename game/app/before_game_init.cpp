/*
 * Fills the shared tables that the rest of the game reads: server addresses, local paths and the
 * session's log name in GlobalInfo, dialog assets in PopupConfig, and a test device id for ads.
 * Servers come from the deploy settings, paths from the app's name and version. GameUpdater
 * installs to and reads from the paths set here, so Initialize must run before an update check.
 */
#include "game/app/before_game_init.h"

#include <fmt/format.h>

#include "framework/config/config_manager.h"
#include "framework/startup/global_info.h"
#include "framework/startup/popup_config.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

// Takes the place of the channel that the splash sets.
constexpr int kChannel = 1000000223;

// Each pair holds the name of a dialog and then the asset that shows it. The two often differ, and
// the odd spellings are part of the keys: changing one here alone would break the lookup of that
// dialog.
constexpr std::pair<const char*, const char*> kDialogTemplates[] = {
    {"SettingDialog", "DialogSetting"},
    {"DlgRateUsWarning", "DialogRateUsWarning"},
    {"DialogCommonNotice", "DialogNotice"},
    {"DialogPrivatePolicy", "DialogPrivatePolicy"},
    {"DialogChallengeGameWin", "DialogChallengeGameWin"},
    {"DialogPromotToPlayChallenge", "DialogPromotToPlayChallenge"},
    {"NewGameTileGuide", "GuideNewGameTileRoot"},
    {"DialogPromotedRemoveAd", "DialogPromotedRemoveAd"},
    {"DialogPromotedRemoveAdDetail", "DialogPromotedRemoveAdDetail"},
    {"DialogGameFail", "DialogGameFail"},
    {"DialogGameFailAgain", "DialogGameFailAgain"},
    {"DialogGameSaveFishWin", "DialogGameSaveFishWin"},
    {"DialogGameRevive", "DialogGameRevive"},
    {"DialogCollectReward", "DialogCollectReward"},
    {"DialogCollectRewardTip", "DialogGoldBoxTip"},
    {"DialogNewGameWin", "DialogNewGameWin"},
    {"PromoteFacebookLoginActivity", "DialogFacebookLogin"},
    {"FacebookLoginFail", "DialogFacebookLoginFailed"},
    {"FacebookLoginSuccess", "DialogFacebookLoginSuccess"},
    {"DialogGiveUserRewards", "DialogGiveUserReward"},
    {"DialogDialyBonusActivity", "DialogDialyBonusActivity"},
    {"FlopActivityView", "FlopActivityView"},
    {"DialogFeedPet", "DialogFeedPet"},
    {"DialogPetBox", "DialogPetBox"},
    {"DialogSaveFishWeekActivity", "DialogSaveFishWeekActivity"},
    {"DialogStarBoxTip", "DialogStarBoxTip"},
    {"DialogCardCollection", "DialogCollection"},
    {"DialogCardCollectionTip", "DialogCollectionTip"},
    {"DialogBrainTrainGameWin", "DialogBrainTrainGameWin"},
    {"DialogBrainTrainGameFail", "DialogBrainTrainGameFail"},
    {"DialogBrainTrainWinToGetReward", "DialogBrainTrainWinToGetReward"},
    {"DialogBrainTestGuide", "DialogBrainTestGuide"},
};

}  // namespace

void BeforeGameInit::Initialize() {
  const platform::DeploySettings& settings = platform::Deploy();
  const platform::AppInfo app = platform::App();
  const std::string& host = settings.Text("server.host");

  GlobalInfo& info = GlobalInfo::Instance();
  info.Channel = kChannel;
  // Both game servers share one host and differ only in their port.
  info.MTAssistServer = {host, settings.Integer("server.assist_port")};
  info.AIServer = {host, settings.Integer("server.ai_port")};
  if (!host.empty()) info.UploadLogServerAddress = fmt::format("http://{}:8080/upload", host);
  // Relative to the cache, unlike the next path. Version 1.4.0 of "My Game" gives
  // "1.4.0/My_Game_hot_config.json".
  info.ConfigVersionLocalPath =
      fmt::format("{}/{}_hot_config.json", app.Version, ReplaceAll(app.ProductName, " ", "_"));
  // This is the folder that also holds the version file above, so replacing it changes the tables
  // and their version together. Having the app version in the path gives each release a folder of
  // its own, and tables installed for an older release are not picked up.
  info.UnzipGameConfigLocalPath = LocalCacheHelper::GetFullPath(app.Version);
  // Whatever was read before now came from the package alone.
  ConfigManager::Instance().Clear();
  info.CommonTouchClickSound = "click_button";
  info.StartupTime = platform::Now();
  // Needs StartupTime, which is set just before, and creates the "Log" folder as it asks for its
  // path.
  info.LogFileNameSinceOpen =
      fmt::format("{}/Triple_{}.txt", Utility::CacheDirectory("Log"), info.StartupTime.ToString("Md-H-m-s"));

  PopupConfig::Instance().DialogToAsset.insert(std::begin(kDialogTemplates), std::end(kDialogTemplates));
  // The setting is optional; an empty id must not enter the list.
  if (const std::string& id = settings.Text("device.test_ad_id"); !id.empty())
    TestMobileDeviceIds::Instance().TestDeviceIds.push_back(id);
}

}  // namespace ZtGame
