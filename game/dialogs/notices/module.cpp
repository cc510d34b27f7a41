/*
 * Registers the privacy notice's component and the developer screens that open the notices with
 * sample content. The lambdas and OpenQuitConfirmation run when a screen is chosen, not during
 * registration.
 */
#include "game/dialogs/notices/module.h"

#include "engine/templates/component_registry.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_screens.h"
#include "game/dialogs/notices/dialog_common_notice.h"
#include "game/dialogs/notices/dialog_private_policy.h"

namespace ZtGame {
namespace {

// The buttons carry a key and no action here, so a tap just sets the result and closes the notice.
void OpenNotice(std::vector<NoticeButton> buttons) {
  PopupMgr::Instance().Open<DialogCommonNotice>(
      {.TitleLocalKey = "coming_soon", .ContentLocalKey = "coming_soon_des", .Buttons = std::move(buttons)});
}

void OpenQuitConfirmation() {
  PopupMgr::Instance().Open<DialogQuitApp>({.ContentMsg = "quit_app_des",
                                            .TitleMsg = "quit_app_title",
                                            .Buttons = {{"quit_app", [] { World::Instance().RequestQuit(); }}}});
}

}  // namespace

void RegisterNotices() {
  // The dialog manager adds the component of the others itself.
  ComponentRegistry::Instance().Add<DialogPrivatePolicy>();

  DevScreens& screens = DevScreens::Instance();
  // One button selects the single place, and the two of the next screen the left and right ones.
  screens.Add("notice", [] { OpenNotice({{"ok"}}); });
  screens.Add("notice-choice", [] { OpenNotice({{"cancel"}, {"ok"}}); });
  screens.Add("quit-app", OpenQuitConfirmation);
  screens.Add("consent", [] { PopupMgr::Instance().Open<DialogPrivatePolicy>(); });
}

}  // namespace ZtGame
