// The prop tip and the streak banner.
#include "game/play/hints/handle_tile_tip_manager.h"

#include "engine/clips/animator.h"
#include "engine/clips/clip_library.h"
#include "engine/core/random.h"
#include "framework/events/zt_event_center.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/hints/game_light_button_function.h"
#include "game/play/props/prop_base.h"
#include "game/play/window/game_window.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

// Idle time is looked at only this often, so a tip can come up to about two seconds after its
// limit has passed.
constexpr float kCheckPeriod = 2;
constexpr float kStreakSeconds = 1.8f;
// The payload of E_NOTIFY_GAME_LIGHTBUTTON when the tips have stopped.
constexpr int kTipsStopped = 2;

// One of the props, each as likely as the number held; null when none is held.
PropBase* DrawHeldProp(const std::vector<Ref<PropBase>>& props) {
  const auto held = [](const PropBase* prop) {
    return static_cast<int>(UserAssetMgr::Instance().GetAssetQuantity(prop->int_dropId));
  };
  int sum = 0;
  for (const auto& prop : props) sum += held(prop);
  if (sum <= 0) return nullptr;
  int draw = Random::Range(0, sum);
  // With 2, 0 and 3 held, the draw runs from 0 to 4. A draw of 1 falls to -1 at the first prop; a
  // draw of 2 falls to 0, stays there at the second and goes negative at the third. A prop with
  // none held is thus never picked, and the draw must stay below the sum for a match to exist.
  return *std::ranges::find_if(props, [&](const PropBase* prop) { return (draw -= held(prop)) < 0; });
}

}  // namespace

void HandleTileTipManager::InitManager(GameWindow& window, TileItemManager& tileManager) {
  gameWindow = window;
  tileItemManager = tileManager;
  // Both idle clocks start now, so a new board gets the full wait before its first timed tip.
  propTipTime = lightTipTime = platform::Now();
  InitPropTip();
}

void HandleTileTipManager::InitPropTip() {
  const GameCommonConfig& config = GameCommonConfigMgr::Instance().GameCommonConfig();
  bool_propShake = false;
  // The limit is inclusive: a level equal to PropTipMaxLevel still gets timed tips.
  bool_tipUseProp = config.PropTipMaxLevel >= tileItemManager->LevelId();
  int_propTipTime = config.PropTipTime;
}

void HandleTileTipManager::TimerFunction() {
  // Killing the old timer keeps one check running when this is called again.
  timeTween_.Kill();
  timeTween_ = RepeatedCall(gameWindow, kCheckPeriod, [this] { UpdateCheck(); }, TimeMode::Real).TieTo(this);
}

void HandleTileTipManager::UpdateCheck() {
  TimerPropTip();
  TimerLightTip();
}

bool HandleTileTipManager::IsPlayUnderWay() const {
  return !tileItemManager->bool_isGameOver && tileItemManager->bool_isFirstClick;
}

bool HandleTileTipManager::IsBarNearlyFull() const {
  return IsNearlyFull(tileItemManager->SlotValidTileCount(), tileItemManager->additionalNumberSlots);
}

bool HandleTileTipManager::HasBeenIdle(platform::DateTime& since, int seconds) const {
  const platform::DateTime now = platform::Now();
  // With a limit of 8, a tip at 10:00:00 and a tap at 10:00:05, a check at 10:00:13 still fails
  // because exactly 8 seconds are not enough, and one at 10:00:14 succeeds. Only success restarts
  // the clock, so tips that go unanswered are spaced by the limit too.
  if ((now - std::max(since, tileItemManager->lastClickTime)).TotalSeconds() <= seconds) return false;
  since = now;
  return true;
}

void HandleTileTipManager::TimerPropTip() {
  // HasBeenIdle must stay last, because it restarts the clock when it succeeds. Asked earlier, it
  // would use up the wait while the bar still had room.
  if (bool_tipUseProp && IsPlayUnderWay() && IsBarNearlyFull() && HasBeenIdle(propTipTime, int_propTipTime)) {
    PropTipFuntion();
  }
}

void HandleTileTipManager::HandleUsePropTip() {
  // Neither the idle time nor the level limit in bool_tipUseProp is asked here; they apply to the
  // timed tip alone.
  if (!tileItemManager->bool_isGameOver && IsBarNearlyFull()) PropTipFuntion();
}

void HandleTileTipManager::PropTipFuntion() {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_EFFECT, kStartSlotWarning);
  // The bar's warning is posted on every tip, but one prop at a time wiggles until
  // StopPropTipAnimation clears the flag. If no prop is held the flag stays false, and the next
  // tip draws again.
  if (bool_propShake) return;
  if (PropBase* prop = DrawHeldProp(gameWindow->propList)) {
    prop->PlayPropTipAnimation();
    bool_propShake = true;
  }
}

void HandleTileTipManager::StopPropTipAnimation() {
  // Which prop was drawn is not recorded, so all of them are told to stop.
  for (const auto& prop : gameWindow->propList) prop->StopPropTipAnimation();
  for (const auto& tile : tileItemManager->levelRemianTile) tile->StopTileTipAni();
  bool_tileShake = bool_propShake = false;
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_LIGHTBUTTON, kTipsStopped);
}

void HandleTileTipManager::StarTipAppear() {
  // The flag is false while the banner is up. Without a star it is set at once, which also turns a
  // pending StarTipDisappear into a no-op.
  bool_starDisappear = !tileItemManager->gameStarInfo.IsHaveStar;
  if (bool_starDisappear) return;
  Node& banner = *gameWindow->SteakBg;
  banner.Require<Image>().SetSprite("Battle_Streak_Bg");
  // The animator and its clips are added the first time only; later banners reuse them.
  if (!banner.Get<Animator>()) banner.Add<Animator>().AddClips(LoadClips("streak_banner"));
  banner.SetActive(true);
  banner.Require<Animator>().Play("GameSteakAppearAni");
  DelayedCall(this, kStreakSeconds, [this] { StarTipDisappear(); });
}

void HandleTileTipManager::StarTipDisappear() {
  // The banner can be sent away before its 1.8 seconds are over. The flag then makes the delayed
  // call return here, so the leaving clip does not play twice.
  if (bool_starDisappear || !tileItemManager->gameStarInfo.IsHaveStar) return;
  bool_starDisappear = true;
  // After `Reset` the banner counts as shown although it has never appeared.
  if (Animator* banner = gameWindow->SteakBg->Get<Animator>()) banner->Play("GameSteakDisappearAni");
}

}  // namespace ZtGame
