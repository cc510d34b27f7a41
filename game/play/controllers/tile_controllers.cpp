/*
 * Reacts to moves into the bar and to completed triples. HandleData changes the hub's state at
 * once; where an animation is due, it sets a flag that PlayEffects later consumes. The octopus
 * controller instead starts its own task, and the shell and click controllers finish their work
 * inside HandleData.
 */
#include "game/play/controllers/tile_controllers.h"

#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/class_extension.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/tile_item_handle_shell.h"
#include "game/play/window/game_window.h"

namespace ZtGame {

void OctopusController::HandleData(int, int, bool isProp) {
  if (!isProp) TradeFaces().Forget();
}

Task<> OctopusController::TradeFaces() {
  constexpr float kChangeSeconds = 0.5f;
  // The tiles are gathered after this wait, so the list reflects what the rest of the frame did to
  // the board.
  co_await EndOfFrame();
  const TileList octopuses = TilesWhere(itemManager.levelRemianTile, [](const TileItemHandle& tile) {
    return EnumTileType::Octopus.IsIn(tile.tileType) && !tile.IsReserved();
  });
  std::vector<int> colours = FacesOf(octopuses);
  // Shuffling the existing faces keeps their numbers: 4, 7, 7 may become 7, 4, 7, but no face is
  // gained or lost. A tile may also draw its own face again.
  Random::Shuffle(colours);
  for (size_t i = 0; i < octopuses.size(); ++i) octopuses[i]->FadeToFace(colours[i], kChangeSeconds);
}

void ShellController::HandleData(int tileId, int, bool) {
  const TileItemHandle& moved = *itemManager.currentLevelTile.at(tileId);
  // Loops over a copy, so that a shell that leaves shellItemList during the call does not
  // invalidate the iteration.
  for (const auto& shell : std::vector(itemManager.handleSpecialTileManager->shellItemList)) {
    shell->PopShellTileCount(moved);
  }
}

MonitorUserClickController::MonitorUserClickController(TileItemManager& itemManager) : BoardController(itemManager) {
  GameBuryingPointManager::Instance().ClearDangerousWithCount();
}

void MonitorUserClickController::HandleData(int, int, bool) {
  GameBuryingPointManager::Instance().SetDangerousWithCount(itemManager.SlotValidTileCount());
}

void ThreeInOneAddController::HandleData(int, int, bool) {
  // The slot counts from here on, before its animation has played.
  ++itemManager.additionalNumberSlots;
  IsNeedPlayAni = true;
}

Task<> ThreeInOneAddController::PlayEffects() {
  // The flag is cleared before the first wait, so a second call meanwhile does not repeat the
  // animation. Two triples handled before one call add two slots but play it once.
  if (!std::exchange(IsNeedPlayAni, false)) co_return;
  co_await PlayAddEighthSlotAni();
  itemManager.handleSpecialTileManager->EightPosAni();
}

Task<> ThreeInOneAddController::PlayAddEighthSlotAni() {
  const GameWindow& window = *itemManager.gameWindow;
  const Ref<Node> mark = Instantiate("Plus1Ani", *itemManager.tra_clickPar);
  mark->SetWorldPosition(window.tra_BottomPos->WorldPosition() + Vec2{0, 0.5f});
  co_await Delay(0.4f);
  const Vec2 target = window.GetEighthGlobalPosition();
  const std::vector<Vec2> path{target + Vec2{0, 0.8f}, target + Vec2{-0.1f, 0}, target + Vec2{-0.2f, 0}};
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::booster_add_fly);
  // The mark is destroyed only when the wait reports true, not after a tween that was cut short.
  if (co_await TweenPath(mark, Space::World, path, 0.5f).SetEase(Ease::Linear)) mark->Destroy();
}

void ThreeInOneRemoveController::HandleData(int, int, bool isProp) {
  if (isProp || itemManager.additionalNumberSlots <= 0) return;
  // The extra slot is used up only if the bar has reached its real number of slots; with fewer
  // tiles it stays.
  if (itemManager.SlotValidTileCount() < itemManager.SlotRealNumber()) return;
  --itemManager.additionalNumberSlots;
  IsNeedPlayAni = true;
}

Task<> ThreeInOneRemoveController::PlayEffects() {
  if (std::exchange(IsNeedPlayAni, false)) co_await PlayAddBroken();
}

Task<> ThreeInOneRemoveController::PlayAddBroken() {
  constexpr float kSeconds = 0.3f;
  // The count has already dropped, so a value above zero means that another extra slot remains and
  // the bar need not shrink.
  if (itemManager.additionalNumberSlots > 0) co_return itemManager.CheckNewSlot();
  const Ref<Node> bar = itemManager.gameWindow->tra_BottomPos;
  // The bar shrinks a little too far and then snaps to seven slots.
  TweenValue(bar, 670, 588, kSeconds, [bar](float width) {
    ClassExtension::SetWidth(bar, width);
  }).SetEase(Ease::Linear);
  // The width tween is not awaited and runs beside this shake for the same 0.3 s, so the end of
  // the shake stands for both. A shake cut short skips the final slot check and the effect.
  if (!co_await TweenShake(bar, {10, 0}, kSeconds)) co_return;
  itemManager.CheckNewSlot();
  GameEffectManager::Instance().PlayAddBroken();
}

}  // namespace ZtGame
