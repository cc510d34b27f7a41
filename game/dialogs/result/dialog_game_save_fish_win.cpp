/*
 * Runs the reward page as a small state machine. The popup data deals one card per reward and
 * settles which reward the pick will reveal; once the cards have landed and the network is known,
 * a tap books that reward and turns the other cards. The player then leaves with it or watches an
 * ad for the rest. currentState decides what the two buttons do, and int_clickIndex, once set,
 * keeps network checks from changing the page. SetPopupData needs the nodes that OnCreate finds,
 * so creation comes first.
 */
#include "game/dialogs/result/dialog_game_save_fish_win.h"

#include <numeric>

#include "engine/clips/skeleton.h"
#include "engine/core/random.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/reward_ad_base.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/i_save_fish.h"
#include "game/play/features/fish/save_fish_win_prop_item.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr float kFirstCheckDelay = 1;
constexpr float kCardSpacing = 180;
constexpr int kCardOrder = 104;

constexpr int kPathPoints = 6;
constexpr float kSwimSeconds = 1.2f;
constexpr float kCardInterval = 0.2f;
constexpr float kCardFlightSeconds = 0.8f;
constexpr Vec2 kCardShake{-5, 0};
constexpr float kCardShakeSeconds = 0.5f;
constexpr float kPickDelay = 0.3f;

constexpr float kSwapSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kCardsArriveDelay = 0.6f;
constexpr float kCloseDelay = 0.8f;

// The figure that the level's scene has just set free; null when there is none.
Skeleton* SavedFish() {
  const TileItemManager* hub = TileItemManager::Existing();
  return hub && hub->gameWindow ? hub->gameWindow->tra_ExtendPart->GetInChildren<Skeleton>() : nullptr;
}

}  // namespace

int SelectFishReward(std::span<const RewardItemCfg> rewards) {
  // Searched from the back, so the last egg wins and no draw takes place.
  for (int i = static_cast<int>(rewards.size()) - 1; i >= 0; --i) {
    if (EnumGoodTypeRange::PetEggs.IsIn(rewards[i].GoodsId)) return i;
  }
  std::vector<int> weights;
  for (const RewardItemCfg& reward : rewards) {
    const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId);
    // An unknown good weighs nothing and so cannot be drawn.
    weights.push_back(goods ? goods->GoodsRatio : 0);
  }
  // With weights 10, 30 and 60, a draw of 35 falls to 25 and then to -5, which selects index 1. If
  // all weights are zero, rest never drops below zero and the first reward is returned.
  int rest = Random::Range(0, std::reduce(weights.begin(), weights.end()));
  for (int i = 0; i < std::ssize(weights); ++i) {
    rest -= weights[i];
    if (rest < 0) return i;
  }
  return 0;
}

void DialogGameSaveFishWin::OnCreate() {
  Popup4Base::OnCreate();
  FindNodes();
  // These stay hidden until the first network check decides between the pick and giving up.
  for (Node* node : {text_OpenTip.Get(), btn_claim.Get(), &text_giveup->GetNode()}) node->SetActive(false);
  btn_claim->Require<Button>().onClick.Connect(this, &DialogGameSaveFishWin::ClaimAll);
  text_giveup->GetNode().At<Button>("BtnScreen").onClick.Connect(this, &DialogGameSaveFishWin::TakeOneOrGiveUp);
  DelayedCall(this, kFirstCheckDelay, [this] { FirstCheckNet(); });
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::fish_win);
  AdExtention::MarkFunnel(AdExtention::kReachedAdPage);
}

void DialogGameSaveFishWin::FindNodes() {
  Node& root = GetNode();
  tra_contentRoot = root.At("Content");
  tra_rewardPar = root.At("Content/rewardPar");
  tra_BtnPar = root.At("Content/BtnPar");
  tra_FishPar = root.At("FishPar");
  tra_pathPar = root.At("PathPar");
  btn_claim = tra_BtnPar->At("ButtonClaim");
  text_giveup = tra_BtnPar->At<Text>("GiveupTip");
  text_OpenTip = root.At("Content/OpenTip");
  object_SheildClick = root.At("SheildClick");
  claimAdReward = btn_claim->At("ADRoot").GetOrAdd<PropAdReward>();
}

void DialogGameSaveFishWin::FirstCheckNet() {
  CheckNet();
  // Stays empty until this point, and later checks do not overwrite it.
  wasOffline_ = bool_chekNoNet;
  LogEventHelper::LogEvent(bool_chekNoNet ? "fish_no_web" : "fish_web");
}

void DialogGameSaveFishWin::OnAppFocus(bool focused) {
  // This tests whether the optional holds a value, not the value itself: focus changes before the
  // first check are ignored.
  if (!focused || !wasOffline_) return;
  CheckNet();
  if (*wasOffline_ && !bool_chekNoNet) LogEventHelper::LogEvent("fish_web_connect");
}

void DialogGameSaveFishWin::CheckNet() {
  bool_chekNoNet = AdExtention::IsOffline();
  // After a pick only the flag is refreshed, so losing the network cannot take the claim buttons
  // away. Card 0 counts as a pick too, since the optional is tested and not the index.
  if (int_clickIndex) return;
  // Without rewards there are no cards to tap, so that case ends in giving up as well.
  if (bool_chekNoNet || rewardData.empty()) {
    currentState = PageState::LoseReward;
    return SetTipState("tip_giveup", false);
  }
  // This can also follow LoseReward when the network returns, which is why both buttons are hidden
  // again.
  currentState = PageState::PrepareReward;
  text_OpenTip->SetActive(true);
  btn_claim->SetActive(false);
  text_giveup->GetNode().SetActive(false);
}

void DialogGameSaveFishWin::SetPopupData(const IPopupData& data) {
  Popup4Base::SetPopupData(data);
  rewardData = data.As<PopupData>().rewardList;
  if (!rewardData.empty()) SetRewardInfo();
}

void DialogGameSaveFishWin::SetRewardInfo() {
  object_SheildClick->SetActive(true);
  const int count = static_cast<int>(rewardData.size());
  for (int i = 0; i < count; ++i) {
    Node& node = Instantiate("SaveFishWinPropItem", *tra_rewardPar);
    node.SetName("Card" + std::to_string(i + 1));
    // Centres the row: three cards sit at -180, 0 and 180, two at -90 and 90.
    node.SetLocalPosition({kCardSpacing * static_cast<float>(2 * i + 1 - count) / 2, 0});
    auto& canvas = node.GetOrAdd<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kCardOrder);
    auto& card = node.GetOrAdd<SaveFishWinPropItem>();
    card.btn->onClick.Connect(this, [this, i] { Pick(i); });
    saveFishWinPropItemsList.emplace_back(card);
  }
  // Fixed before any card can be tapped, so the choice of card does not affect the reward.
  selectRewardIndex = SelectFishReward(rewardData);
  FishMove();
}

void DialogGameSaveFishWin::FishMove() {
  Skeleton* figure = SavedFish();
  // With no figure to lead them, the cards stay where they were laid out and the flight is
  // skipped.
  if (!figure) return OnCardsDealt();
  std::vector<Vec2> path;
  for (int i = 0; i < kPathPoints; ++i) path.push_back(tra_pathPar->Child(i).WorldPosition());

  Node& fish = figure->GetNode();
  savedFish_ = fish;
  for (Node* child : fish.Children()) child->SetActive(child->Name() == "Body");
  // Moves the figure out of the level's window into this dialog, where ContentHide can fade it
  // along with the page.
  fish.SetParent(*tra_FishPar, KeepPlace::Local);
  fish.SetRotation(Vec3{0, -180, 0});
  fish.SetWorldPosition(path.front());
  figure->speed = 1;
  figure->SetAnimation(FishAnimation::FishGoAway, true);
  // The fish already stands on the first point, so only the remaining five are passed on.
  TweenPath(fish, Space::World, {path.begin() + 1, path.end()}, kSwimSeconds).SetEase(Ease::Linear);
  DealCards(path);
}

void DialogGameSaveFishWin::DealCards(const std::vector<Vec2>& path) {
  Tween deal;
  float delay = 0;
  for (const auto& card : saveFishWinPropItemsList) {
    Node& node = card->GetNode();
    // The card's final place must be read before the next line moves it to the start of the path.
    const Vec2 place = node.WorldPosition();
    node.SetWorldPosition(path[0]);
    // The delays grow by 0.2 seconds a card: the third sets off at 0.6, lands at 1.4 and stops
    // shaking at 1.9.
    delay += kCardInterval;
    deal =
        Sequence(node)
            .AppendInterval(delay)
            .Append(TweenPath(node, Space::World, {path[1], path[2], place}, kCardFlightSeconds).SetEase(Ease::Linear))
            .Append(TweenShake(node, kCardShake, kCardShakeSeconds));
  }
  // By now deal holds the last card's sequence. All sequences run equally long after their delays,
  // so this one ends last and stands for the whole deal.
  deal.OnComplete([this] { OnCardsDealt(); });
}

void DialogGameSaveFishWin::OnCardsDealt() {
  for (const auto& card : saveFishWinPropItemsList) card->PlayCardShake();
  DelayedCall(this, kPickDelay, [this] {
    object_SheildClick->SetActive(false);
    bool_canClickfanfan = true;
  });
}

void DialogGameSaveFishWin::Pick(int index) {
  // One pick per dialog, and only after the cards have landed. bool_chekNoNet starts out true, so
  // this also holds picks back until the first check has found a network.
  if (int_clickIndex || bool_chekNoNet || !bool_canClickfanfan) return;
  int_clickIndex = index;
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::fish_win_rewardtap);
  // Booked at once, so that whoever leaves now keeps the pick and cannot have another.
  const int level = TileItemManager::Instance().LevelId();
  UserCacheMgr::Instance().UpdateLevelStatus(level, PLAYING_REWARDED);
  GameMapDataManager::Instance().UpdateLevelChestStatus(level, MapLevelChestStatus::Token);
  // The index of the tapped card only says which card turns; what it shows comes from
  // selectRewardIndex.
  const RewardItemCfg& reward = rewardData[selectRewardIndex];
  UserAssetMgrExd::AddItemWithQuality(reward.GoodsId, reward.Num);

  SaveFishWinPropItem& card = *saveFishWinPropItemsList[index];
  // The other cards wait for this turn to end.
  card.OnComplete = [this] { ShowOtherRewards(); };
  card.PlayFanFanAnim(reward, true);
}

// Deals the remaining rewards to the remaining cards in order, passing over the picked card and
// the reward it revealed. With three rewards, reward 0 selected and card 1 tapped, card 0 shows
// reward 1 and card 2 shows reward 2. There are as many cards as rewards, so the index stays in
// range.
void DialogGameSaveFishWin::ShowOtherRewards() {
  int reward = 0;
  for (int card = 0; card < std::ssize(saveFishWinPropItemsList); ++card) {
    if (card == int_clickIndex) continue;
    if (reward == selectRewardIndex) ++reward;
    saveFishWinPropItemsList[card]->PlayFanFanAnim(rewardData[reward++], false);
  }
  SetTipState("tap_claim", true);
}

void DialogGameSaveFishWin::SetTipState(std::string_view entry, bool animated) {
  if (animated) {
    tra_BtnPar->SetScale(0);
    // CollectReward is set only when the tip has shrunk and the buttons have grown, 0.6 seconds in
    // all, so an earlier tap on the free button does nothing.
    Sequence(this)
        .Append(TweenScale(text_OpenTip, 0, kSwapSeconds).SetEase(Ease::Linear))
        .Append(TweenScale(tra_BtnPar, 1, kSwapSeconds).SetEase(Ease::Linear))
        .OnComplete([this] { currentState = PageState::CollectReward; });
  } else {
    text_OpenTip->SetActive(false);
  }
  btn_claim->SetActive(true);
  text_giveup->GetNode().SetActive(true);
  text_giveup->SetKey(std::string(entry));
}

void DialogGameSaveFishWin::TakeOneOrGiveUp() {
  // Nothing has been booked in this state, so there is nothing to report or send off.
  if (currentState == PageState::LoseReward) return ContentHide([this] { Close(); });
  if (currentState != PageState::CollectReward) return;
  LogEventHelper::LogEvent("fish_claim_free");
  // CollectReward is reached only through Pick, so int_clickIndex is set. The reward was credited
  // there; this merely shows it leaving.
  SendOff(*saveFishWinPropItemsList[*int_clickIndex]);
  FinishClaim({&rewardData[selectRewardIndex], 1});
}

void DialogGameSaveFishWin::ClaimAll() {
  // The button also shows offline, before any pick. Should the network be back, the pick comes first.
  if (currentState == PageState::LoseReward) CheckNet();
  const bool canClaim = currentState == PageState::CollectReward;
  // Online, a press out of turn ends here. Offline it goes on to the ad check even with nothing to
  // claim, and OnAdEnded then disregards the result.
  if (!canClaim && !AdExtention::IsOffline()) return;
  if (!AdExtention::CheckRewardedAdReady()) return;
  claimAdReward->ClearAdState();
  AdExtention::ShowRewardedAdInGame(AdRewardedShowScenes::WatchAdToGetPropSaveFish, this,
                                    [this](bool rewarded) { OnAdEnded(rewarded); });
}

void DialogGameSaveFishWin::OnAdEnded(bool rewarded) {
  // Also drops a second result, as the first rewarded one moves the state on to ADReward.
  if (currentState != PageState::CollectReward) return;
  // Without the ad's reward the player still keeps the pick, which is already booked.
  if (!rewarded) return ContentHide([this] { Close(); });
  LogEventHelper::LogEvent("fish_claim_ads");
  currentState = PageState::ADReward;
  for (const auto& card : saveFishWinPropItemsList) SendOff(*card);
  for (int i = 0; i < std::ssize(rewardData); ++i) {
    // The picked reward was credited in Pick, and adding it here would pay it twice.
    if (i != selectRewardIndex) UserAssetMgrExd::AddItemWithQuality(rewardData[i].GoodsId, rewardData[i].Num);
  }
  FinishClaim(rewardData);
}

void DialogGameSaveFishWin::SendOff(SaveFishWinPropItem& card) {
  // Taken out of the content, the card keeps flying while ContentHide fades the rest.
  card.GetNode().SetParent(*tra_FishPar);
  card.PlayMoveBottom();
}

void DialogGameSaveFishWin::FinishClaim(std::span<const RewardItemCfg> taken) {
  GameBuryingPointManager::Instance().MTGetGameItem(taken, EnumEntryGetGameItem::SaveFishPassReward);
  // No action on the fade's end: it takes 0.3 seconds, while the cards need until the timers
  // below.
  ContentHide(nullptr);
  DelayedCall(this, kCardsArriveDelay,
              [] { ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_ADD_BOOSTER_SUCCEED); });
  DelayedCall(this, kCloseDelay, [this] { Close(); });
}

void DialogGameSaveFishWin::ContentHide(Action action) {
  // Raised first, so that nothing can be tapped during the fade.
  object_SheildClick->SetActive(true);
  TweenAlpha(savedFish_, 0, kFadeSeconds);
  TweenAlpha(tra_contentRoot, 0, kFadeSeconds).OnComplete(std::move(action));
}

}  // namespace ZtGame
