/*
 * Maps each state of the flip game to a layout, a title, a board and at most one button. A state
 * change runs through all of these in one go, and the retry buttons feed the playing state back
 * into it. Round results go out through a callback, while the level button, the ad and the way
 * back to the lobby are announced as events for the screen around it.
 */
#include "game/lobby/activities/card_flip/flop_game_node_view.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/transform_extend.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/activities/card_flip/flop_small_game_view.h"
#include "game/lobby/lobby_ui.h"
#include "game/online/ads/use_reward_ad_component.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"

namespace ZtGame {
namespace {

using enum EnumFlopGameState;

constexpr float kHeaderHeight = 490;
constexpr float kFootWithButton = 210;
constexpr float kFootWithoutButton = 50;
constexpr float kTableRim = 42;
constexpr float kFadeInSeconds = 0.3f;

bool IsPlayable(EnumFlopGameState state) { return state == Playing || state == UseHeart; }
bool NeedsLevel(EnumFlopGameState state) { return state == Lock || state == GoToPlayLevel; }
bool OffersAd(EnumFlopGameState state) { return state == UseAdOrGoLevelToPlay || state == UseAdOrComBackToPlay; }
// Defined by exclusion: a state added to the enum gets the tall foot and the title "you_failed"
// unless it is named in these predicates, and no button until `ShowButton` handles it.
bool HasButton(EnumFlopGameState state) { return !IsPlayable(state) && state != OverToComeBack; }

std::string TitleOf(EnumFlopGameState state) {
  if (!NeedsLevel(state)) return Localize(HasButton(state) ? "you_failed" : "lucky_flop_play");
  const ActivityMainCfgItem* row = ActivityDataManager::FindActivityConfig(EnumActivityName::Fanfan);
  // A missing config row shows zeros in the text.
  return Localize("lucky_flop_des", {TextArgument::Named("level", row ? row->LevelStep : 0),
                                     TextArgument::Named("max", row ? row->LimitedTimes : 0)});
}

}  // namespace

void FlopGameNodeView::Describe(Fields& fields) {
  fields.Method("OnTest", this, &FlopGameNodeView::OnTest);
  fields.Method("OnBackToLobbyHome", this, &FlopGameNodeView::OnBackToLobbyHome);
}

void FlopGameNodeView::OnCreate() {
  buttons_ = GetNode().At("VButtons");
  board_ = GetNode().At("GameArea").GetOrAdd<FlopSmallGameView>();
  // Goes through `Report`, which looks at `OnFlopGameResult` only when a round ends, so the owner
  // may set it after this component is created.
  board_->OnGameOverAction = [this](bool won) { Report(won); };
}

void FlopGameNodeView::SetStateData(EnumFlopGameState state) {
  const Vec2 screen = GetNode().Parent()->Size();
  const float foot = HasButton(state) ? kFootWithButton : kFootWithoutButton;
  // On a parent 1600 high, a state with a button leaves 1600 - 490 - 210 = 900 for the board and
  // 942 for the table; without one it is 1060 and 1102.
  const float height = screen.y - kHeaderHeight - foot;
  board_->GetNode().SetSize({screen.x, height});
  ClassExtension::SetHeight(GetNode().At("Table"), height + kTableRim);
  ShowBoard(state);
  ShowButton(state);
}

void FlopGameNodeView::ShowBoard(EnumFlopGameState state) {
  const Node& area = board_->GetNode();
  Node& title = area.At("titleTxt");
  title.Require<Text>().SetText(TitleOf(state));
  ShowChild(area, "poolNode/lockIcon", NeedsLevel(state));
  ShowChild(area, "poolNode/TextPro", state == OverToComeBack);
  ShowChild(area, "SadFish", OffersAd(state));

  board_->InitNewGame(!OffersAd(state));
  // The deal goes onto the board that was just reset, so it has to follow `InitNewGame`.
  // `UseHeart` can be touched too but gets no cards here. The callback must be set by now, as
  // calling an empty `std::function` throws.
  if (state == Playing) board_->SetEnterData(GetCardInfomationAction());
  if (IsPlayable(state)) return board_->SetTouchEnable();
  // In the other states a touch only makes the title bounce, pointing the player to what it says.
  board_->SetTouchEnableWithAction([&title](Node&) { TransformExtend::DoScaleAnimation(title); });
}

void FlopGameNodeView::ShowButton(EnumFlopGameState state) {
  // `Reveal` only switches buttons on, so whatever the previous state showed must be switched off
  // first.
  for (Node* button : buttons_->Children()) button->SetActive(false);
  buttons_->SetActive(HasButton(state));
  if (NeedsLevel(state)) {
    Node& button = Reveal("btnTop", false);
    button.At<Text>("TextPro").SetKey("level_num", {UserCacheMgr::Instance().GetCurrentLevel()});
    BindClick(button, this, [this] { OnTouchToGameLevel(); });
  } else if (state == FailedToUseHeart) {
    // The same node serves the level states, which is why text and click are both set again in
    // each branch.
    Node& button = Reveal("btnTop", true);
    button.At<Text>("TextPro").SetKey("retry");
    BindClick(button, this, [this] { OnUseHeartToExchangeHeart(); });
  } else if (OffersAd(state)) {
    auto& ad = Reveal("btnBottom", true).GetOrAdd<UseRewardAdComponent>();
    ad.SetButtonClick(true);
    ad.SetTitleWithKey("retry");
    ad.OnRewardAdCallBack = [this] { OnUseAdToExchangeHeart(); };
  }
}

Node& FlopGameNodeView::Reveal(std::string_view button, bool fadeIn) {
  if (fadeIn) {
    // The fade covers the whole button panel, not just the one button.
    buttons_->GetOrAdd<CanvasGroup>().SetAlpha(0);
    TweenAlpha(buttons_, 1, kFadeInSeconds);
  }
  Node& node = buttons_->At(button);
  node.SetActive(true);
  return node;
}

void FlopGameNodeView::OnTouchToGameLevel() {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_ENTER_NORMAL_GAME_LEVEL);
}

void FlopGameNodeView::OnUseAdToExchangeHeart() {
  // The new round is dealt before the event goes out; the screen answers the event by redrawing
  // the ticket that is played again.
  SetStateData(Playing);
  GameBuryingPointManager::Instance().MTRewardAdDo(static_cast<int>(ActivityIndex::HappyFanFan), true);
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::HAPPYFANFAN_GAME_VIDEO);
  LogEventHelper::LogEvent("ads_flop");
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FLOP_GAME_WATCH_AD_AGAIN);
}

void FlopGameNodeView::OnBackToLobbyHome() {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FLOP_GAME_QUIT);
}

void FlopGameNodeView::Report(bool won) const {
  // Without a listener the result is dropped.
  if (OnFlopGameResult) OnFlopGameResult(won);
}

}  // namespace ZtGame
