/*
 * Shows the user's star count against the count that the next star box needs, on an icon and on a
 * wide bar. Both take the numbers from UserCacheMgr at the moment they fill and open the same
 * dialog on a tap.
 */
#include "game/lobby/icons/star_chest_icons.h"

#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/icons/dialog_star_box_tip.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

void OpenExplanation() { PopupMgr::Instance().Open<DialogStarBoxTip>(); }

void ShowStars(Node* bar, std::string_view fill, std::string_view label) {
  // The bar is optional: callers pass the result of Find, which is null when the layout has none.
  if (!bar) return;
  const UserCacheMgr& cache = UserCacheMgr::Instance();
  bar->SetActive(true);
  ShowProgress(bar->At(fill), bar->At(label), cache.CurrentStarCount(), cache.GetStarBoxNeedCount());
}

}  // namespace

void StarChestIcon::OnFirstFrame() {
  BindClick(GetNode(), this, OpenExplanation);
  ShowChild(GetNode(), IconNodes::kRedDot, false);
  ShowChild(GetNode(), "Image/time", false);
  ShowStars(GetNode().Find("progressBar"), "progress", "TextPro");
}

void StarChestHorizonView::OnCreate() {
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_SCENE_STARTED, this,
                                        &StarChestHorizonView::OnSceneStarted);
  GetNode().SetActive(false);
}

void StarChestHorizonView::OnSceneStarted() {
  // Shows the inner node only. The outer one, hidden in OnCreate, is switched on by whoever places
  // the bar, as the icon shelf does.
  Node& view = GetNode().At("StarChestProgresss");
  BindClick(view, this, OpenExplanation);
  ShowStars(view.Find("progress"), "progressBar", "progressTxt");
  view.SetActive(true);
}

}  // namespace ZtGame
