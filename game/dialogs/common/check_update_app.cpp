/*
 * Decides from an update description whether to show the update notice, and with which buttons.
 * Both checks share NeedFor and OpenNotice and differ in how they compare versions, which they
 * pass in as a function. The component picks a source in Initialize and reports the player's
 * answer through a task, while the plain class answers at once with a bool.
 */
#include "game/dialogs/common/check_update_app.h"

#include "engine/core/log.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/json/json.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/util/utility.h"
#include "game/data/config/remote_config_exd.h"
#include "game/data/config/update_config.h"
#include "game/data/user/update_app_local_data.h"
#include "game/dialogs/notices/dialog_common_notice.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

constexpr float kRemoteWaitSeconds = 3;

enum class UpdateNeed { None, Recommended, Forced };

// `compare` answers below, at or above 0 when its first version is older than, equal to or newer than its second.
UpdateNeed NeedFor(const RemoteUpdateConfig& config, int (*compare)(std::string_view, std::string_view)) {
  const std::string version = platform::App().Version;
  // A description that offers nothing newer ends the matter, whatever its other fields say. Force
  // is tested before Recommend, so it wins when both apply. With the app at 1.2.0, Version 1.3.0,
  // Force 1.1.0 and Recommend 1.2.0 give Recommended; raising Force to 1.2.0 gives Forced.
  if (compare(config.Version, version) <= 0) return UpdateNeed::None;
  if (compare(config.Force, version) >= 0) return UpdateNeed::Forced;
  return compare(config.Recommend, version) >= 0 ? UpdateNeed::Recommended : UpdateNeed::None;
}

int CompareWholeTexts(std::string_view a, std::string_view b) { return a.compare(b); }

void OpenNotice(std::vector<NoticeButton> buttons, bool hasCloseButton) {
  PopupMgr::Instance().Open<UpdateAppDialog>({.TitleLocalKey = "update",
                                              .ContentLocalKey = "update_des",
                                              .Buttons = std::move(buttons),
                                              .HasCloseBtn = hasCloseButton});
}

void TakeForcedUpdate() {
  LogEventHelper::LogEvent("update_force");
  Utility::OpenAppStore();
}

}  // namespace

Task<> CheckUpdateApp::Initialize() {
  // A remote description is preferred and also saved, so that a later start without one can use
  // the local copy. Only when both are empty does the check wait for the fetch event.
  if (const std::string remote = RemoteConfigExd::RemoteUpdateConfig(); !remote.empty()) {
    UpdateAppLocalData::SaveData(remote);
    CheckRemote();
  } else if (const std::string local = UpdateAppLocalData::GetData(); !local.empty()) {
    CheckAppUpdatePopup(local).Forget();
  } else {
    constexpr auto kFetched = ZtBaseEventType::E_REMOTE_CONFIG_FETCH_SUCCEED;
    ZtEventCenter::Instance().AddListener(kFetched, this, &CheckUpdateApp::CheckRemote);
    // After three seconds of real time the listener goes, so a late fetch no longer brings up the
    // notice.
    const auto giveUp = [this] { ZtEventCenter::Instance().RemoveListeners(this); };
    waitTween_ = DelayedCall(this, kRemoteWaitSeconds, giveUp, TimeMode::Real);
  }
  return {};
}

void CheckUpdateApp::CheckRemote() {
  // Reached directly from Initialize, where no timer has been started, or through the event, where
  // the timer is still pending.
  waitTween_.Kill();
  CheckAppUpdatePopup(RemoteConfigExd::RemoteUpdateConfig()).Forget();
}

Task<> CheckUpdateApp::CheckAppUpdatePopup(const std::string& updateConfig) {
  if (updateConfig.empty()) return {};
  // Each check gets a fresh source, so an answer to an earlier notice cannot complete this one.
  answered_ = {};
  std::optional<RemoteUpdateConfig> config;
  try {
    config = FromJson<std::optional<RemoteUpdateConfig>>(updateConfig);
  } catch (const JsonError& error) {
    Log::Warning("The update description cannot be read: {}", error.what());
    answered_.Cancel();
    return answered_.GetTask();
  }
  const UpdateNeed need = config ? NeedFor(*config, UpdateAppLocalData::CompareVersion) : UpdateNeed::None;
  if (need == UpdateNeed::None) return {};
  if (need == UpdateNeed::Forced) {
    OpenNotice({{"update", Utility::OpenAppStore}}, false);
  } else {
    // The buttons hold their own copy of the source and need neither this component nor its
    // current answered_ when they are touched.
    const auto later = [answered = answered_] { answered.SetResult(); };
    const auto update = [later] {
      Utility::OpenAppStore();
      later();
    };
    OpenNotice({{"later", later}, {"update", update}}, true);
  }
  return answered_.GetTask();
}

bool CheckUpdateAppNew::IsUpdate() const { return CheckAppUpdatePopup(UpdateAppLocalData::GetData()); }

bool CheckUpdateAppNew::CheckAppUpdatePopup(const std::string& updateConfig) const {
  const auto config = TryFromJson<RemoteUpdateConfig>(updateConfig);
  const UpdateNeed need = config ? NeedFor(*config, CompareWholeTexts) : UpdateNeed::None;
  if (need == UpdateNeed::Forced) {
    LogEventHelper::LogEvent("update_force_popup");
    OpenNotice({{"update", TakeForcedUpdate}}, false);
  } else if (need == UpdateNeed::Recommended) {
    // The action is copied into the notice here, so ClickLater has to be set before the check.
    // Unlike the component's recommendation, this notice has no close button.
    OpenNotice({{"later", ClickLater}, {"update", Utility::OpenAppStore}}, false);
  }
  return need != UpdateNeed::None;
}

}  // namespace ZtGame
