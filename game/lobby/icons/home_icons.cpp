/*
 * Wires the home icons that open a dialog or show a tip. Each sets its label and click on the
 * first frame. The card icon keeps its red dot in step with the card data, while the remove-ads
 * and login icons destroy themselves once their purpose is met.
 */
#include "game/lobby/icons/home_icons.h"

#include "engine/task/streams.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/cards/card_collection_data_manager.h"
#include "game/data/config/activity_config.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/data/ids/const_slots.h"
#include "game/dialogs/common/facebook_login_dialogs.h"
#include "game/dialogs/store/dialog_promoted_remove_ad.h"
#include "game/lobby/cards/dialog_card_collection.h"
#include "game/lobby/icons/lobby_tips.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr int kOfferOpenedByHand = 2;

}  // namespace

void CollectionIcon::OnFirstFrame() {
  BindChild(GetNode(), IconNodes::kName, "collection");
  BindClick(GetNode(), this, [] { PopupMgr::Instance().Open<DialogCardCollection>(); });
  // The dot follows a value that is read again and again, so the card data needs to post no event
  // for it.
  Watch(
      this, [] { return CardCollectionDataManager::Instance().HasNewCardCollection(); },
      [this](bool hasNewCard) { ShowChild(GetNode(), IconNodes::kRedDot, hasNewCard); });
}

void ActivityIconRemoveAdPromotion::OnFirstFrame() {
  BindChild(GetNode(), IconNodes::kName, "shop_removead");
  ShowChild(GetNode(), IconNodes::kRedDot, false);
  BindClick(GetNode(), this, OpenRemoveAdOfferByHand);
  // The product id is not looked at: whichever purchase succeeds, the icon goes.
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_NOTIFY_PURCHASE_SUCCEED, this,
                                        [this](const std::string& /*productId*/) { GetNode().Destroy(); });
}

// Shared by the icon's tap and the home scene's activity handler, so both log the same events.
void OpenRemoveAdOfferByHand() {
  LogEventHelper::LogEvent("promote_removead_open");
  LogEventHelper::LogEvent("removead_open_manual");
  // Set before the dialog opens, so that the value is in place by then.
  Const::Slots().OpenType = kOfferOpenedByHand;
  PopupMgr::Instance().Open<DialogPromotedRemoveAd>();
}

void LoginFbIcon::OnFirstFrame() {
  BindClick(GetNode().At(IconNodes::kImage), this, [this] { OnTouchFbLogin(); });
  ShowChild(GetNode(), IconNodes::kRedDot, false);
  BindChild(GetNode(), IconNodes::kTime, "login_fb");
  // Only the first row's rewards count. With an empty table the list stays empty, and the dialog
  // is opened with it as it is.
  if (const auto rows = TableRows<FacebookRewardCfg>(Configs::ACTIVITY_FB); !rows.empty())
    rewardItemCfgs_ = RewardDropPackageDataManager::Instance().GetItemRewards(rows.front().DropId);
  // The rewards in the event are not used here; the icon only needs to know that the login
  // succeeded.
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_FACEBOOK_LOGIN_SUCCESS, this,
                                        [this](const std::vector<RewardItemCfg>&) { GetNode().Destroy(); });
}

void LoginFbIcon::OnTouchFbLogin() {
  PopupMgr::Instance().Open<PromoteFacebookLoginActivity>({.Rewards = rewardItemCfgs_});
}

void RankIcon::OnFirstFrame() {
  BindClick(GetNode(), this, [this] { OnRank(); });
  BindChild(GetNode(), "TextPro", "map_rank");
}

void RankIcon::OnRank() { ShowLobbyTip(GetNode(), "coming_soon"); }

}  // namespace ZtGame
