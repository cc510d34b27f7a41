/*
 * Runs the card pick after a win. The end of the opening clip on "Content" starts the cards'
 * entrance; a click on a card draws the rewards, grants the picked one at once and lays the others
 * under the remaining cards. The end of a flip shows the button bar, where a watched ad earns what
 * rewardsToBeenTaken_ still holds. Offline, or when no draw can be made, the click grants nothing
 * and the bar comes without the ad's button but with the free exit.
 */
#include "game/lobby/brain/dialog_brain_train_win_to_get_reward.h"

#include <fmt/format.h>

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/button.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/components/prop_flip_node_view.h"
#include "game/lobby/brain/brain_reward_draw.h"
#include "game/lobby/brain/dialog_brain_train_game_win.h"
#include "game/online/ads/ad_extention.h"
#include "game/play/brain/brain_level.h"

namespace ZtGame {
namespace {

constexpr float kBarDelay = 0.5f;
// Seconds between the cards' entrances and also between the starts of their flights, which begin
// after 0, 0.1 and 0.2 s.
constexpr float kCardGap = 0.1f;
constexpr float kFlightPause = 0.3f;
// The share of players that the winner is told to have beaten, in per cent.
constexpr int kLowestRank = 90;
constexpr int kHighestRank = 98;

// An unknown goods id falls back to the picture "No_Image" and still shows the amount.
void PutUnder(Node& card, const RewardItemCfg& reward) {
  const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId);
  card.Require<PropFlipNodeView>().UpdateData(goods ? goods->Image2 : "No_Image", reward.Num);
}

void Flip(Node& card) {
  card.Require<Animator>().Play("HeadWinPropAni_Flop");
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::fan_open);
}

}  // namespace

void AnimationOverShowProps::OnAnimationOver() {
  if (OnAnimationOverCallBack) OnAnimationOverCallBack();
}

// Publishes the method under a string name; nothing in this class calls it directly.
void AnimationOverShowProps::Describe(Fields& fields) {
  fields.Method("OnAnimationOver", this, &AnimationOverShowProps::OnAnimationOver);
}

void DialogBrainTrainWinToGetReward::OnCreate() {
  Popup4Base::OnCreate();
  content_ = GetNode().At("Content");
  content_->GetOrAdd<AnimationOverShowProps>().OnAnimationOverCallBack = [this] {
    OnTimeShowPropNodeAppearAnimation().Forget();
  };
  InitCards();
  InitButtonBar();
  const std::string rank = fmt::format("{}%", Random::Range(kLowestRank, kHighestRank + 1));
  content_->At<Text>("RankBg/PlayerRankText").SetKey("brain_win_rank", {TextArgument::Named("num", rank)});
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_win);

  // Read once and captured, so the delayed call goes by the connection at creation. A click on a
  // card and a return to the app ask again.
  const bool offline = AdExtention::IsOffline();
  if (!offline) LogEventHelper::LogEvent("brain_game_web");
  delayTweenToShowNextBtn_ = DelayedCall(this, kBarDelay, [this, offline] { ShowBareBar(offline); });
}

void DialogBrainTrainWinToGetReward::InitCards() {
  for (const char* name : {"RewardProp001", "RewardProp002", "RewardProp003"}) {
    // Refers to the node itself and not to its slot in cards_, so the reference kept by the click
    // handler outlasts the vector's growth.
    Node& card = *cards_.emplace_back(content_->At(name));
    card.GetOrAdd<PropFlipNodeView>().OnFlipEndCallBack = [this] { OnShowNextBtn(); };
    card.Require<Button>().onClick.Connect(this, [this, &card] { OnPlayerPropNodeClick(card); });
  }
}

// The bar's own clip, which a pick sets going, brings the ad's button and the free exit in.
void DialogBrainTrainWinToGetReward::InitButtonBar() {
  using Self = DialogBrainTrainWinToGetReward;
  buttonBar_ = content_->At("BtnPar");
  buttonBar_->At<Button>("ButtonClaim").onClick.Connect(this, &Self::OnWatchAdBtnClick);
  buttonBar_->At<Button>("ButtonRetry").onClick.Connect(this, &Self::OnRetryBtnClick);
  buttonBar_->At<Button>("GiveupTip").onClick.Connect(this, &Self::OnFreeExitClick);
  // Registers the free exit under the name that FlyCardsAway hands to the flight animation.
  TransformAssetManager::Instance().SetTransform(EnumTransformName::GameStartButton, buttonBar_->At("GiveupTip"));
}

void DialogBrainTrainWinToGetReward::ShowBareBar(bool withExit) {
  buttonBar_->SetActive(true);
  buttonBar_->At("ButtonClaim").SetActive(false);
  buttonBar_->At("GiveupTip").SetActive(withExit);
}

// Asks for the connection again when the app regains focus. Offline, the bar loses the ad's button
// and gains the free exit. Online, the delayed bar is cancelled, and the bar is hidden unless a
// card has already been picked.
void DialogBrainTrainWinToGetReward::OnAppFocus(bool focused) {
  if (!focused) return;
  if (AdExtention::IsOffline()) return ShowBareBar(true);
  delayTweenToShowNextBtn_.Kill();
  if (!isSeeTheseReward_) buttonBar_->SetActive(false);
}

Task<> DialogBrainTrainWinToGetReward::OnTimeShowPropNodeAppearAnimation() {
  for (const Ref<Node>& card : cards_) {
    card->SetActive(true);
    card->Require<Animator>().Play("HeadWinPropAni_Appear");
    co_await Delay(kCardGap);
  }
}

void DialogBrainTrainWinToGetReward::OnPlayerPropNodeClick(Node& card) {
  // Without this, a pick in the first half second would be followed by ShowBareBar(false), which
  // hides the ad's button and the exit.
  delayTweenToShowNextBtn_.Kill();
  // Nothing is drawn and no card is disabled here, so the player can pick again once there is a
  // connection.
  if (AdExtention::IsOffline()) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP_KEY, "tip_connect_net", 200.0f, 0.0f);
    return ShowBareBar(true);
  }
  const BrainGameLevelConfig* level = BrainLevel::Row();
  const auto draw = level ? DrawBrainRewards(level->Rewards) : std::nullopt;
  if (!draw) return ShowBareBar(true);

  isSeeTheseReward_ = true;
  buttonBar_->Require<Animator>().SetEnabled(true);
  content_->At("PickTip").SetActive(false);
  PutUnder(card, draw->picked);
  // Booked with the grant, so that whoever quits now keeps the pick and cannot win another.
  UserCacheMgr::Instance().SetBrainTrainLevelStatus(level->LevelId, PLAYING_REWARDED);
  UserAssetMgrExd::AddItemWithQuality(draw->picked.GoodsId, draw->picked.Num);
  rewardsToBeenTaken_ = draw->others;
  for (const Ref<Node>& other : cards_) {
    other->Require<Button>().SetInteractable(false);
    // The number of cards dealt so far is also the index of the next reward: if the second card
    // was picked, the first gets reward 0 and the third reward 1. A card left without a reward
    // stays out of the list, but its button is disabled like the rest.
    if (other.Get() == &card || propNodeListUnTaken_.size() == rewardsToBeenTaken_.size()) continue;
    PutUnder(*other, rewardsToBeenTaken_[propNodeListUnTaken_.size()]);
    propNodeListUnTaken_.push_back(other);
  }
  Flip(card);
}

void DialogBrainTrainWinToGetReward::OnWatchAdBtnClick() {
  if (!AdExtention::CanUseRewardAd()) {
    return ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP, "tip_ads_preparing", 0.0f, 80.0f);
  }
  AdExtention::ShowRewardedAdInGame(AdRewardedLoadScenes::Lobby, this,
                                    [this](bool earned) { OnAdCloseAction(earned).Forget(); });
}

Task<> DialogBrainTrainWinToGetReward::OnAdCloseAction(bool earned) {
  if (!earned || rewardsToBeenTaken_.empty()) co_return;
  LogEventHelper::LogEvent("brain_game_claim_ads");
  // The exchange empties the list before the grant is made, so a second callback stops at the
  // check above and grants nothing.
  UserAssetMgrExd::AddItemsWithQuality(std::exchange(rewardsToBeenTaken_, {}));
  for (const Ref<Node>& card : propNodeListUnTaken_) Flip(*card);
  GetNode().At("PreventClick").SetActive(true);
  co_await Delay(kFlightPause);
  co_await FlyCardsAway();
  co_await Delay(kFlightPause);
  Close();
}

// Starts the flights of all the cards, the picked one included, and returns a task that completes
// when the last has arrived. Each callback holds its own copy of the completion source, as the
// local one ends with its turn of the loop. The dialog closes only after this task, so every
// flight must call back.
Task<> DialogBrainTrainWinToGetReward::FlyCardsAway() {
  std::vector<Task<>> arrivals;
  for (const Ref<Node>& card : cards_) {
    const CompletionSource<> arrival;
    AnimationMoboManager::Instance().PlayCollectionItemAnimation(
        *card, GoodsIDs::InvalidId, EnumTransformName::GameStartButton,
        [arrival](EnumTransformName, const Ref<Node>&) { arrival.SetResult(); },
        kCardGap * static_cast<float>(arrivals.size()));
    arrivals.push_back(arrival.GetTask());
  }
  return WhenAll(std::move(arrivals));
}

// Opens nothing itself, unlike GotoNextSuccessDialog; whoever awaits WaitOpen goes on once the
// dialog is gone.
void DialogBrainTrainWinToGetReward::OnFreeExitClick() {
  LogEventHelper::LogEvent("brain_game_claim_free");
  Close();
}

void DialogBrainTrainWinToGetReward::GotoNextSuccessDialog() {
  Close();
  PopupMgr::Instance().Open<DialogBrainTrainGameWin>();
}

void DialogBrainTrainWinToGetReward::OnRetryBtnClick() {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_RESTART);
  Close();
}

}  // namespace ZtGame
