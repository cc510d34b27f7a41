/*
 * Opens each invitation and update dialog with made-up data, so that it can be seen without its
 * real trigger. The update screens feed a matching description into the two checks.
 */
#include "game/dialogs/common/invitation_screens.h"

#include "engine/scene/world.h"
#include "framework/json/json.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_screens.h"
#include "game/data/config/update_config.h"
#include "game/data/ids/goods_ids.h"
#include "game/dialogs/common/check_update_app.h"
#include "game/dialogs/common/dlg_rate_us_warning.h"
#include "game/dialogs/common/facebook_login_dialogs.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

// Describes a version that is newer than this one by either way of comparing.
std::string DescribeUpdate(bool forced) {
  const std::string version = platform::App().Version;
  // The added digit makes the offered version newer: 1.2.3 becomes 1.2.31, which is larger both as
  // text and in its last part. Force equal to the app's version makes NeedFor answer Forced; with
  // "0" it falls through to Recommend, which is equal too.
  return ToJson(RemoteUpdateConfig{.Force = forced ? version : "0", .Recommend = version, .Version = version + "1"});
}

void CheckByComponent(bool forced) {
  // The description is passed in directly, so neither the remote configuration nor the local copy
  // is read.
  World::Instance().Scene().Add<CheckUpdateApp>().CheckAppUpdatePopup(DescribeUpdate(forced)).Forget();
}

void OpenInvitation() {
  PopupMgr::Instance().Open<PromoteFacebookLoginActivity>(
      {.Rewards =
           std::vector<RewardItemCfg>{{GoodsIDs::GourGlassId, 2}, {GoodsIDs::MagicWandId, 2}, {GoodsIDs::DiceId, 2}}});
}

}  // namespace

void RegisterInvitationScreens() {
  DevScreens& screens = DevScreens::Instance();
  screens.Add("rate-us", [] { PopupMgr::Instance().Open<DlgRateUsWarning>(); });
  screens.Add("update-forced", [] { CheckByComponent(true); });
  screens.Add("update-recommended", [] { CheckByComponent(false); });
  screens.Add("update-plain-forced", [] { CheckUpdateAppNew().CheckAppUpdatePopup(DescribeUpdate(true)); });
  // The checker is a temporary; the notice keeps its own copies of the button actions.
  screens.Add("update-plain-recommended", [] { CheckUpdateAppNew().CheckAppUpdatePopup(DescribeUpdate(false)); });
  screens.Add("login-invitation", OpenInvitation);
  screens.Add("login-failed", [] { PopupMgr::Instance().Open<FacebookLoginFail>(); });
  screens.Add("login-success", [] { PopupMgr::Instance().Open<FacebookLoginSuccess>(); });
}

}  // namespace ZtGame
