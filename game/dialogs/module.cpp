/*
 * Calls the registration of the dialog groups in turn and then adds one developer screen for the
 * component gallery. Its lambda fetches the popup manager when it runs, so registering opens no
 * dialog.
 */
#include "game/dialogs/module.h"

#include "engine/templates/component_registry.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_screens.h"
#include "game/dialogs/animation/module.h"
#include "game/dialogs/common/invitation_screens.h"
#include "game/dialogs/components/widget_kit_dialog.h"
#include "game/dialogs/notices/module.h"
#include "game/dialogs/store/store_screens.h"
#include "game/dialogs/tips/module.h"

namespace ZtGame {

void RegisterDialogsModule() {
  RegisterStoreScreens();
  RegisterNotices();
  RegisterInvitationScreens();
  RegisterTips();
  RegisterRewards();
  DevScreens::Instance().Add("widget-kit", [] { PopupMgr::Instance().Open<WidgetKitDialog>(); });
}

}  // namespace ZtGame
