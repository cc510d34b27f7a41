/*
 * Joins the flip game, the gift track and the tickets to the activity data. The game view reports
 * a round's result, which is posted as an event before the data is read back. A loss moves the
 * screen on at once; a win shows a chest first, and its claim button starts the flight that leads
 * to the next state. Until that claim the track keeps its old index, so the steps in between agree
 * on which gift was won.
 */
#include "game/lobby/activities/card_flip/flop_activity_view.h"

#include <fmt/format.h>

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/activities/card_flip/flop_game_node_view.h"
#include "game/lobby/activities/card_flip/flop_gift_scroller.h"
#include "game/lobby/lobby_ui.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "schemas/UserCacheData.pb.h"

namespace ZtGame {
namespace {

// The chest is registered under this name when it pops up, and the claim and its flight find it by
// the same name.
constexpr char kPopChest[] = "popChest";
constexpr Vec2 kPopChestPosition{0, -200};
constexpr float kChestFlightSeconds = 0.6f;
constexpr float kPauseAfterClaim = 0.5f;

FanFanUIData ReadData() { return ActivityDataManager::Instance().GetFlopActivityUIData(); }

// Tickets are counted from 1; null when the row has no such ticket.
Node* FindTicket(const Node& row, int number) { return row.Find(fmt::format("t{}", number)); }

void ShowTicket(const Node& ticket, bool isEarned, EnumPlayingStatus status) {
  // This relies on the order of the statuses. A played ticket below `PLAYING_REWARDED` shows the
  // "flop_close" mark.
  const bool isPlayed = status >= PLAYING_FINISHED;
  ticket.Require<Image>().SetSprite(!isEarned ? "flop_ticket_003" : isPlayed ? "flop_ticket_002" : "flop_ticket_001");
  ticket.At<Image>("status").SetSprite(status >= PLAYING_REWARDED ? "Challenge_Settlement_Right" : "flop_close");
  ShowChild(ticket, "status", isPlayed);
}

}  // namespace

Task<> FlopActivityView::SetUp() {
  // Loaded first, so that the sprites set from here on find their atlas.
  co_await AssetBundleCacheManager::Instance().LoadAtlas("fanfan_activity");
  const FanFanUIData flop = ReadData();
  SetUpHeader(flop);
  SetUpGame(flop);

  using enum ZtEventType;
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(E_NOTIFY_FLOP_GAME_QUIT, this, &FlopActivityView::OnCloseView);
  events.AddListener(E_NOTIFY_FLOP_GAME_WATCH_AD_AGAIN, this, &FlopActivityView::OnGetOneMoreChange);
  events.AddListener(E_ENTER_NORMAL_GAME_LEVEL, this, &FlopActivityView::EnterNormalGameLevel);
}

void FlopActivityView::SetUpHeader(const FanFanUIData& flop) {
  const Node& header = GetNode().At("SafeArea/TopImg");
  BindClick(header.At("closeBtn"), this, [this] { OnCloseView(); });
  tickets_ = header.At("Tickets");
  UpdateHeartUI(flop);
  flopGiftScroller_ = header.At("HGiftScroller").GetOrAdd<FlopGiftScroller>();
  flopGiftScroller_->UpdateData(flop);

  auto& timer = header.At("timeNode/timeTxt").GetOrAdd<CountDownTimer>();
  // The capture refers to the scene node, not to the local name, so it outlives this function.
  timer.TimeOutCallback = [&header] { ShowChild(header, "timeNode", false); };
  timer.UpdateTime(flop.EndDate);
}

void FlopActivityView::SetUpGame(const FanFanUIData& flop) {
  winNode_ = GetNode().At("SafeArea/Congratulate");
  BindClick(winNode_->At("btnClaim"), this, [this] { OnGetGiftFromFlop().Forget(); });

  flopGameNodeView_ = GetNode().At<FlopGameNodeView>("SafeArea/FlopGame");
  // Both callbacks must be in place before `SetStateData`, which asks for the cards at once if the
  // first state is `Playing`.
  flopGameNodeView_->OnFlopGameResult = [this](bool gameWin) { OnFlopGameResult(gameWin); };
  flopGameNodeView_->GetCardInfomationAction = GetCardsInformation;
  flopGameNodeView_->GetNode().SetActive(true);
  flopGameNodeView_->SetStateData(FlopVisit::FirstState(flop));
}

void FlopActivityView::OnCloseView() {
  SetResult(Result{Result::kClosed});
  Close();
}

void FlopActivityView::EnterNormalGameLevel() { SetResult(Result{Result::kWentToLevel}); }

EnterFlopSmallGameData FlopActivityView::GetCardsInformation() {
  const FanFanUIData flop = ReadData();
  // No cards are dealt once `PlayTime` has run past the last entry of `RewardCounts`.
  if (flop.PlayTime >= std::ssize(flop.RewardCounts)) return {};
  return DealFlopCards(flop.Cards, static_cast<float>(flop.Percent));
}

void FlopActivityView::OnFlopGameResult(bool gameWin) {
  // Posted before the data is read, so that the copy below can already include this round.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FLOP_GAME_RESULT, gameWin);
  const FanFanUIData flop = ReadData();
  GameAudioManager::Instance().PlaySound(gameWin ? GameSoundsLibSounds::game_win : GameSoundsLibSounds::game_fail);
  if (gameWin) {
    // The track is not updated on a win: its current index must still name the gift just won, for
    // the chest's sprite and for the claim.
    ShowWonChest();
  } else {
    LogEventHelper::LogEvent("flop_fail");
    flopGiftScroller_->UpdateData(flop);
    ChangeGameStateAfterFlopOver(false);
  }
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::HAPPYFANFAN_GAME_OVER, gameWin ? 1 : 0);
  UpdateHeartUI(flop);
}

void FlopActivityView::ShowWonChest() {
  flopGameNodeView_->GetNode().SetActive(false);
  // The button stays hidden until the chest has finished its pop, 0.7 seconds later, so the claim
  // cannot start in the middle of it.
  ShowChild(*winNode_, "btnClaim", false);
  winNode_->SetActive(true);

  Node& chest = Instantiate("FlopGift", *winNode_);
  SetNativeSprite(chest.At("Image"), FlopChestSprite(flopGiftScroller_->CurrentGiftIndex(), false));
  chest.SetLocalPosition(kPopChestPosition);
  TransformAssetManager::Instance().SetTransform(kPopChest, chest);
  Sequence(chest)
      .Append(TweenScale(chest, 1.3f, 0.3f))
      .Append(TweenScale(chest, 0.9f, 0.3f))
      .Append(TweenScale(chest, 1, 0.1f))
      .AppendCall([this] { ShowChild(*winNode_, "btnClaim", true); });
}

Task<> FlopActivityView::OnGetGiftFromFlop() {
  // Gift and cell are taken now because `UpdateData` further down moves the track on to the next
  // gift.
  const int gift = flopGiftScroller_->CurrentGiftIndex();
  const Ref<Node> cell = flopGiftScroller_->GetCurrentGiftTransform();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FLOP_TAKE_REWARD, gift);
  const Ref<Node> chest = TransformAssetManager::Instance().GetTransform(kPopChest);
  if (!chest) co_return;

  // The chest flies on the animation layer, where it would outlast a screen that is closed meanwhile.
  GetNode().onDestroy.Connect(chest, [chest] { chest->Destroy(); });
  AnimationMoboManager& shows = AnimationMoboManager::Instance();
  // The flight is created before the panel is hidden, as the chest starts out as a child of that
  // panel. Hiding the panel also takes the claim button away, so it cannot be tapped again during
  // the flight.
  const Task<> flight = shows.PlayGotTransformNodeToPlayer(kPopChest, flopGiftScroller_->GetCurrentGiftGlobalPosition(),
                                                           true, 0, kChestFlightSeconds);
  winNode_->SetActive(false);
  co_await flight;
  // Closing the screen destroys the chest through the handler above. A missing chest therefore
  // means that this view may be gone too, and its members must not be touched.
  if (!chest) co_return;
  chest->Destroy();

  const FanFanUIData flop = ReadData();
  flopGiftScroller_->UpdateData(flop);
  // The saved index and cell still point at the gift that was won, although the track has moved
  // on. The show is not awaited; the pause below gives it time.
  if (gift < std::ssize(flop.RewardIds)) shows.PlayCollectionItemWithoutFlying(cell, flop.RewardIds[gift]).Forget();
  co_await Delay(kPauseAfterClaim);
  ChangeGameStateAfterFlopOver(true);
}

void FlopActivityView::ChangeGameStateAfterFlopOver(bool gameWin) {
  flopGiftScroller_->JumpToCurrentIndex(true);
  // After a win the game is still hidden by `ShowWonChest`.
  flopGameNodeView_->GetNode().SetActive(true);
  flopGameNodeView_->SetStateData(visit_.StateAfterRound(ReadData(), gameWin));
}

void FlopActivityView::UpdateHeartUI(const FanFanUIData& flop) {
  for (int number = 1; number <= flop.LimitedQuality; ++number) {
    // Missing tickets are cloned from "t1", which the template must hold. Later calls find the
    // clones by name and add no more.
    if (!FindTicket(*tickets_, number)) tickets_->At("t1").Clone(*tickets_).SetName(fmt::format("t{}", number));
    const bool isListed = number <= std::ssize(flop.RewardStatus);
    // With a limit of 5, 3 hearts and the statuses rewarded and finished, t1 and t2 show as
    // played, t3 as ready, and t4 and t5 as not earned. Tickets past the end of the list count as
    // not started.
    ShowTicket(*FindTicket(*tickets_, number), number <= flop.HeartCount,
               isListed ? flop.RewardStatus[number - 1] : PLAYING_UNSTART);
  }
}

// Changes only the look of one ticket; the next `UpdateHeartUI` draws it from the data again.
void FlopActivityView::OnGetOneMoreChange() {
  // The round that the ad paid for replays the last ticket.
  if (const Node* ticket = FindTicket(*tickets_, TicketsPlayed(ReadData()))) ShowTicket(*ticket, true, PLAYING_UNSTART);
}

}  // namespace ZtGame
