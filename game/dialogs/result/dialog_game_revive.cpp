/*
 * Puts the dialog's content just above the slot bar, lifts the bar over the shade and waits for a
 * single tap. The tap takes the bubble and the shade away, and after a delay the bar is put back,
 * the revive event goes out and the dialog closes. Both the opening and the tap are reported.
 */
#include "game/dialogs/result/dialog_game_revive.h"

#include "engine/tween/tweens.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/zt_event_type.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/guides/guide_root_base.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr Vec2 kAboveBar{0, 200};
// Above the dialog's own shade.
constexpr int kBarOrder = 103;
constexpr float kShadeFadeTime = 0.3f;
constexpr int kLastFunnelLevel = 2;

}  // namespace

void DialogGameRevive::OnCreate() {
  Popup4Base::OnCreate();
  itemManager = TileItemManager::Instance();
  slotBar_ = itemManager->gameWindow->tra_BottomPos;
  Node& root = GetNode().At("Dialog/content");
  root.SetScreenPosition(slotBar_->ScreenPosition() + kAboveBar);
  Highlight(*slotBar_, kBarOrder);

  root.At<Button>("btnScreen").onClick.Connect(this, &DialogGameRevive::OnClick);
  DelayedCall(this, kBubbleReadingTime, [this] { bool_isCanClick = true; });
  tra_talk = root.At("GuideBg");
  ShowBubble(*tra_talk);
  Report("failed", "appear");
}

void DialogGameRevive::OnClick() {
  // The exchange reads and clears the flag in one go, which drops taps made before the reading
  // time is over as well as a second tap.
  if (!std::exchange(bool_isCanClick, false)) return;
  Report("revive", "success");
  HideBubble(*tra_talk);
  TweenAlpha(GetNode().At<Image>("ImageBg"), 0, kShadeFadeTime);
  DelayedCall(this, kBubbleLeavingTime, [this] {
    // The bar belongs to the game window and outlives this dialog, so it must be put back before
    // the close.
    Unhighlight(*slotBar_);
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_BACKLIFE);
    Close();
  });
}

void DialogGameRevive::Report(std::string_view funnelStep, std::string_view outcome) const {
  const int level = itemManager->LevelId();
  // On level 2 the opening logs level2_failed and the tap level2_revive; on level 3 only the
  // second event below is sent.
  if (level >= 1 && level <= kLastFunnelLevel) LogEventHelper::LogEvent(fmt::format("level{}_{}", level, funnelStep));
  LogEventHelper::LogEvent(
      fmt::format("{}_revive_level{}_{}", EnumName(itemManager->gameData->GameType), level, outcome));
}

}  // namespace ZtGame
