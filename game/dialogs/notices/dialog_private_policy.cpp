/*
 * Shows the privacy notice and reports its acceptance. OnCreate wires the accept button and the
 * texts; Accept plays the exit effect, then destroys the node and runs OnAction.
 */
#include "game/dialogs/notices/dialog_private_policy.h"

#include "framework/audio/game_sounds_lib.h"
#include "framework/startup/global_info.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/text/rich_text_widget_extend.h"
#include "framework/ui/text/rich_tx_widget_hyperlinks.h"

namespace ZtGame {

void DialogPrivatePolicy::OnCreate() {
  Popup3Base::OnCreate();
  content_->At<Button>("SingleButton").onClick.Connect(this, &DialogPrivatePolicy::Accept);
  if (Text* body = content_->Find<Text>("Image/Content/txtContent")) {
    BindLocalWithLocalParam(body, "loading_notice_des", {"settings_terms", "settings_policy"});
    body->GetNode().GetOrAdd<RichTxWidgetHyperlinks>();
  }
  BindLocal(content_->At<Text>("Title"), "loading_notice");
  // This dialog comes before the initialiser that chooses the click.
  GlobalInfo::Instance().CommonTouchClickSound = SoundName(GameSoundsLibSounds::click_button);
}

void DialogPrivatePolicy::SetPopupData(const IPopupData& data) {
  Popup3Base::SetPopupData(data);
  // Data without a callback leaves in place an OnAction that was set directly.
  if (const auto* callback = data.Find<PopupWithCallBack>()) OnAction = callback->Action;
}

void DialogPrivatePolicy::Accept() {
  popupEffectBase_->Exit([this] {
    GetNode().Destroy();
    // The exchange empties OnAction before it runs, so a second acceptance during the exit finds
    // nothing to call.
    ClassExtension::SafeInvoke(std::exchange(OnAction, nullptr));
  });
}

}  // namespace ZtGame
