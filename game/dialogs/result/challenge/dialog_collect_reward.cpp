/*
 * Grants collected rewards at once, then offers to multiply them for an ad. SetPopupData lays out
 * the icons and adds the goods; after a delay ShowButtons draws the multiplier and brings the
 * buttons in. Giving up leads straight to MoveToProp, and a watched ad goes there through
 * MultiplyRewards. The shield is lifted only while the buttons can be used.
 */
#include "game/dialogs/result/challenge/dialog_collect_reward.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/reward_ad_base.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/widgets/collect_reward_item.h"
#include "game/play/widgets/loop_scroll_animation.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr int kLeastMultiplier = 2;
constexpr int kItemSortingOrder = 104;
constexpr float kItemSpacing = 180;
constexpr float kButtonsDelay = 0.4f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kMultipliedSeconds = 1;
constexpr float kPropsReachedSeconds = 0.6f;
constexpr float kCloseSeconds = 0.8f;

}  // namespace

// The ticket is lowered by the weights in turn until it falls below zero. With weights 5, 3 and 2,
// ticket 6 becomes 1, then -2 at index 1, so the answer is 3. A weight of zero cannot win, since
// it leaves the ticket where it was.
int DrawRewardMultiplier(std::span<const int> weights) {
  int ticket = Random::Range(0, std::reduce(weights.begin(), weights.end()));
  for (int i = 0; i < std::ssize(weights); ++i) {
    ticket -= weights[i];
    if (ticket < 0) return kLeastMultiplier + i;
  }
  return kLeastMultiplier;
}

void DialogCollectReward::OnCreate() {
  Popup4Base::OnCreate();
  window_ = TileItemManager::Instance().gameWindow;
  tra_BtnPar = GetNode().At("Content/BtnPar");
  object_SheildClick = GetNode().At("SheildClick");
  claimAdReward = tra_BtnPar->At("ButtonClaim/ADRoot").GetOrAdd<PropAdReward>();
  loopScrollAnimation = tra_BtnPar->At("ButtonClaim/RewardTimes").GetOrAdd<LoopScrollAnimation>();
  tra_BtnPar->At<Button>("ButtonClaim").onClick.Connect(this, &DialogCollectReward::OnClaimByAd);
  tra_BtnPar->At<Button>("GiveupTip/BtnScreen").onClick.Connect(this, [this] {
    LogEventHelper::LogEvent("gold_reward_claim");
    MoveToProp();
  });
  // Zero scale hides the buttons until ShowButtons grows them.
  tra_BtnPar->SetScale(0);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::booster_icon_fly);
  LocalPrefsHelper::SetInt(GameLocalPrefKeys::KEY_GAME_GUIDE_COLLECT, 1);
  AdExtention::MarkFunnel(AdExtention::kReachedAdPage);
}

void DialogCollectReward::SetPopupData(const IPopupData& data) {
  Popup4Base::SetPopupData(data);
  rewardData = data.As<DialogGameSaveFishWinData>().rewardList;
  // With nothing to show, the buttons would never come and the shield would stay for good.
  if (rewardData.empty()) return MoveToProp();
  ShowRewards();
  // The plain amounts are granted before the buttons appear, so giving up costs nothing and a
  // claim has to add only the difference.
  UserAssetMgrExd::AddItemsWithQuality(rewardData);
  LogEventHelper::LogEvent("gold_reward");
  GameBuryingPointManager::Instance().MTGetGameItem(rewardData, EnumEntryGetGameItem::CollectionFromGame);
}

void DialogCollectReward::ShowRewards() {
  // Centres the row: one icon sits at 0, two at -90 and 90. The list must not be empty, because
  // size() - 1 would wrap around; SetPopupData returns earlier in that case.
  float x = -kItemSpacing * static_cast<float>(rewardData.size() - 1) / 2;
  for (const RewardItemCfg& reward : rewardData) {
    Node& icon = Instantiate("CollectRewardItem", GetNode().At("rewardPar"));
    icon.GetOrAdd<Canvas>().SetSortingOrder(kItemSortingOrder);
    icon.SetWorldPosition(window_->object_CollectBox->WorldPosition());
    allCollect.emplace_back(icon.GetOrAdd<CollectRewardItem>())->InitUI(reward, {x, 0});
    x += kItemSpacing;
  }
  window_->object_CollectReward->SetActive(false);
  DelayedCall(this, kButtonsDelay, [this] { ShowButtons(); });
}

void DialogCollectReward::ShowButtons() {
  RollMultiplier();
  TweenScale(tra_BtnPar, 1, kFadeSeconds).SetEase(Ease::Linear).OnComplete([this] {
    object_SheildClick->SetActive(false);
  });
}

void DialogCollectReward::RollMultiplier() {
  const GameCommonConfig& common = GameCommonConfigMgr::Instance().GameCommonConfig();
  const std::vector<int>& weights = rewardData.size() == 1 ? common.CollectOneMaxTimes : common.CollectTwoMaxTimes;
  // Four weights stand for the multipliers 2 to 5, so the most is 2 + 4 - 1 = 5.
  const int most = kLeastMultiplier + static_cast<int>(weights.size()) - 1;
  claimAdReward->GetNode().At<Text>("useAd/tips/TextCount").SetKey("max_claim", {TextArgument::Named("num", most)});
  // The draw is settled before the ad, so the rolling display and MultiplyRewards use the same
  // number.
  getRewardTimes = DrawRewardMultiplier(weights);
  loopScrollAnimation->PlayAni(kLeastMultiplier, most, getRewardTimes);
}

void DialogCollectReward::OnClaimByAd() {
  if (!AdExtention::CheckRewardedAdReady()) return;
  claimAdReward->ClearAdState();
  AdExtention::ShowRewardedAdInGame(AdRewardedShowScenes::WatchAdToGetPropSaveFish, this, [this](bool success) {
    if (success) MultiplyRewards();
  });
}

void DialogCollectReward::MultiplyRewards() {
  LogEventHelper::LogEvent("gold_reward_claim_ads");
  for (const RewardItemCfg& reward : rewardData) {
    // One share was granted on opening. With Num 2 and a multiplier of 3, 4 more are added to make
    // 6.
    UserAssetMgrExd::AddItemWithQuality(reward.GoodsId, reward.Num * (getRewardTimes - 1));
  }
  claimAdReward->GetNode().SetActive(false);
  // The shield returns first, so that no other button is tapped while the numbers run.
  object_SheildClick->SetActive(true);
  loopScrollAnimation->StopAni([this] {
    for (const Ref<CollectRewardItem>& item : allCollect) item->RewardTimesAni(getRewardTimes);
    DelayedCall(this, kMultipliedSeconds, [this] { MoveToProp(); });
  });
}

void DialogCollectReward::MoveToProp() {
  object_SheildClick->SetActive(true);
  TweenAlpha(GetNode().At<CanvasGroup>("Content"), 0, kFadeSeconds);
  for (const Ref<CollectRewardItem>& item : allCollect) item->MovePropPos(*window_);
  // The event at 0.6 seconds comes before the close at 0.8, while the dialog that owns the delayed
  // call is still there.
  DelayedCall(this, kPropsReachedSeconds,
              [] { ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_ADD_BOOSTER_SUCCEED); });
  DelayedCall(this, kCloseSeconds, [this] { Close(); });
}

}  // namespace ZtGame
