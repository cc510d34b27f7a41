/*
 * Connects the two buttons to a single Answer method, which opens the store if asked, tells the
 * caller, logs the choice and closes the dialog.
 */
#include "game/dialogs/common/dlg_rate_us_warning.h"

#include "engine/draw/image.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/components/zt_custom_button.h"
#include "framework/util/utility.h"
#include "platform/device.h"

namespace ZtGame {

void DlgRateUsWarning::OnCreate() {
  Popup1Base::OnCreate();
  content_->At("RightButton").GetOrAdd<ZtCustomButton>().onClick.Connect(this, [this] { Answer(true); });
  content_->At("LeftButton").GetOrAdd<ZtCustomButton>().onClick.Connect(this, [this] { Answer(false); });
  if (platform::ThisDevice().InternetReachability == platform::Reachability::NotReachable)
    LogEventHelper::LogEvent("net_disconnect");
}

void DlgRateUsWarning::SetPopupData(const IPopupData& data) {
  Popup1Base::SetPopupData(data);
  // The background button is switched off as well, unless the data asks otherwise.
  if (!data.As<RateUsEnterData>().BackgroundSupportClose) imageBg_->GetNode().GetOrAdd<Button>().SetInteractable(false);
}

void DlgRateUsWarning::Answer(bool rate) {
  // A second touch while the dialog closes is ignored, so the caller is told only once.
  if (IsClosing()) return;
  if (rate) Utility::OpenAppStore();
  if (const auto& tell = Data.As<RateUsEnterData>().OnLaterAction) tell(rate);
  LogEventHelper::LogEvent(rate ? "rate_yes" : "rate_later");
  Close();
}

// Logged however the dialog ends, so it also follows rate_yes or rate_later.
void DlgRateUsWarning::OnDestroyed(Action) { LogEventHelper::LogEvent("rate_close"); }

}  // namespace ZtGame
