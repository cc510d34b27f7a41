/*
 * Runs the dialogs around the social login. The invitation shows the promised rewards, and its
 * button only posts a request to log in; the result comes back as an event, upon which
 * OnLoginSuccess shows what was granted and closes the dialog. The other two dialogs just close on
 * their button.
 */
#include "game/dialogs/common/facebook_login_dialogs.h"

#include "engine/draw/image.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame {
namespace {

constexpr int kMaxShownRewards = 3;
constexpr int kEnteredFromInvitation = 1;
constexpr float kLingerSeconds = 1;

void StartLogin() {
  // Set before the event is posted, so that whoever handles the event can already read where the
  // login was started.
  GameBuryingPointManager::Instance().facebookEnter = kEnteredFromInvitation;
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK);
  LogEventHelper::LogEvent("facebook_home");
}

void ShowRewards(const Node& content, const std::vector<RewardItemCfg>& rewards) {
  const int count = std::min(static_cast<int>(rewards.size()), kMaxShownRewards);
  // The template has a separate layout for each number of rewards. Five rewards are cut to three
  // and use reward3; a number without a layout shows nothing.
  Node* layout = content.Find(fmt::format("ItemBg/reward{}", count));
  if (!layout) return;
  layout->SetActive(true);
  for (int i = 0; i < count; ++i) {
    const Node* item = layout->Find(fmt::format("Item{}", i + 1));
    if (!item) return;
    item->At<Text>("TextPro").SetText(fmt::format("x{}", rewards[i].Num));
    // Goods without a row keep the picture of the template, though their number is still set.
    if (const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(rewards[i].GoodsId))
      item->Require<Image>().SetSprite(AssetBundleCacheManager::Instance().GetSpriteSync(goods->Image2));
  }
}

void CloseOnClick(Node& button, PopupBase& dialog) {
  button.GetOrAdd<ZtCustomButton>().onClick.Connect(dialog, [&dialog] { dialog.Close(); });
}

}  // namespace

void PromoteFacebookLoginActivity::SetPopupData(const IPopupData& data) {
  Popup3Base::SetPopupData(data);
  Node* button = content_->Find("FacebookButton");
  // Without the button the rewards are not filled in either.
  if (!button) return;
  button->GetOrAdd<ZtCustomButton>().onClick.Connect(this, StartLogin);
  if (const auto& rewards = data.As<EnterFacebookLoginData>().Rewards) ShowRewards(*content_, *rewards);
}

void PromoteFacebookLoginActivity::OnFirstFrame() {
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_FACEBOOK_LOGIN_SUCCESS, this,
                                        &PromoteFacebookLoginActivity::OnLoginSuccess);
}

// The list is taken by value because the coroutine still needs it after the event has been posted.
Task<> PromoteFacebookLoginActivity::OnLoginSuccess(std::vector<RewardItemCfg> rewards) {
  if (rewards.empty()) Close();
  LogEventHelper::LogEvent("facebook_login_reward");
  // Covers both the close just above for an empty list and a dialog that was already closing when
  // the login succeeded. The log entry is written in either case.
  if (IsClosing()) co_return;
  Node* place = content_->Find("ItemBg");
  // The rewards that were granted take the place of those that were promised.
  if (place) std::ranges::for_each(place->Children(), [](Node* layout) { layout->SetActive(false); });
  // If the template has no ItemBg, the rewards are shown on the dialog's own node.
  co_await AnimationMoboManager::Instance().PlayCollectionItemWithoutFlying(place ? *place : GetNode(), rewards);
  co_await Delay(kLingerSeconds);
  Close();
}

void FacebookLoginFail::OnFirstFrame() { CloseOnClick(content_->At("btnRetry"), *this); }

void FacebookLoginSuccess::OnFirstFrame() { CloseOnClick(content_->At("btnOK"), *this); }

}  // namespace ZtGame
