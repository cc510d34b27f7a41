// The light-bulb hint.
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/hints/game_light_button_function.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/hints/hint_search.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/tile_item_handle_shell.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// Switching the hints on gives one at once beyond this share of the level.
constexpr float kInstantHintProgress = 0.3f;

// A free shell is about to put a tile on what lies below it, so no hint counts on that or on what touches the shell.
bool IsInShellsWay(const TileItemHandle& tile, const TileItemHandleShell& shell) {
  // A shell that is not light blocks nothing, so the tiles around it stay usable.
  if (!shell.IsLight()) return false;
  // The distance test applies to every tile, light or not. The overlap test applies only to tiles
  // that are not light, so a light tile that merely touches the shell can still be hinted.
  return shell.CompareDistance(tile.relativePos, kOverlapDistance, kOverlapDistance) ||
         (!tile.IsLight() && shell.Overlaps(tile));
}

}  // namespace

// Prepares the hint for the current level. The button's node is hidden first and comes back only
// on a map level that has both a config row and a goods entry for the bulb, and where the bulb is
// unlocked. Otherwise lightTipReady_ may stay false, which makes TimerLightTip return at once.
void HandleTileTipManager::InitLightTip() {
  Node& root = *gameWindow->object_LightRoot;
  root.SetActive(false);
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(tileItemManager->LevelId());
  const GoodsConfig* bulb = GoodsMgr::Instance().GetGoodsItemById(GoodsIDs::LightId);
  lightTipReady_ = tileItemManager->IsMapLevel() && row && bulb;
  if (!lightTipReady_) return;

  int_lightTipTime = row->ClickTipTime;
  bool_lightUnlock = row->LevelId >= bulb->Valid;
  // Below the unlock level the hints come by themselves from the level's own allowance, and the
  // inventory is not read. With Valid at 10, level 9 ends here and level 10 goes on. bool_autoTip
  // must be true on this path, as it keeps TimerLightTip out of the branch that uses the button,
  // which is not created here.
  if (!bool_lightUnlock) {
    bool_autoTip = true;
    int_lightTipCount = row->ClickTipCount;
    return;
  }
  int_lightTipCount = static_cast<int>(UserAssetMgr::Instance().GetAssetQuantity(GoodsIDs::LightId));
  // The stock decides the starting state: with ForceOpenLightCount at 5, five bulbs start switched
  // on and four start switched off.
  bool_autoTip = int_lightTipCount >= row->ForceOpenLightCount;
  root.SetActive(true);
  gameLightButtonFunction = root.GetOrAdd<GameLightButtonFunction>();
  // Both callbacks hold a plain `this`, so the manager must live as long as the button can call
  // them.
  gameLightButtonFunction->ADRewardComplete = [this](int count) { AddLightCount(count); };
  gameLightButtonFunction->onButtonClick = [this] { ChageState(); };
  gameLightButtonFunction->InitPage(int_lightTipCount, bool_autoTip);
}

// Turning the hints on late in a level does not wait for the idle timer. The comparison is strict:
// a progress of 0.31 asks for a hint at once, while one below 0.3 leaves it to TimerLightTip.
void HandleTileTipManager::ChageState() {
  bool_autoTip = !bool_autoTip;
  if (!bool_autoTip) LogEventHelper::LogEvent("tip_off");
  LocalPrefsHelper::SetBool(GameLocalPrefKeys::KEY_GAME_LIGHT_STATE, bool_autoTip);
  if (bool_autoTip && tileItemManager->CalculateTotalProgress() > kInstantHintProgress) LightTip();
}

// Keeps the running count, the inventory and the button in step. UpdateUI gets the new total, not
// the increment. Before the unlock the gain lives only in int_lightTipCount.
void HandleTileTipManager::AddLightCount(int count) {
  int_lightTipCount += count;
  if (bool_lightUnlock) UserAssetMgr::Instance().AddItemQuantity(GoodsIDs::LightId, count);
  if (gameLightButtonFunction) gameLightButtonFunction->UpdateUI(int_lightTipCount);
}

// When switched on, an idle player gets a real hint as long as some are left. When switched off,
// the button only plays its animation and nothing is spent. Tiles that already shake, or a prop
// that does, hold back the respective branch.
void HandleTileTipManager::TimerLightTip() {
  if (!lightTipReady_ || !IsPlayUnderWay()) return;
  if (bool_autoTip) {
    if (!bool_tileShake && int_lightTipCount > 0 && HasBeenIdle(lightTipTime, int_lightTipTime)) LightTip();
  } else if (!bool_propShake && HasBeenIdle(lightTipTime, int_lightTipTime)) {
    gameLightButtonFunction->PlayTipUseLight();
  }
}

// Nothing is charged unless a hint was shown: the search runs inside the condition, and a false
// answer leaves before the count drops. While tiles shake, no search is made at all.
void HandleTileTipManager::LightTip() {
  if (bool_tileShake || !HandleLongTimeNotClickTip()) return;
  --int_lightTipCount;
  // Before the unlock only the level's allowance shrinks, since there is neither a button to
  // update nor a bulb to take from the inventory.
  if (!bool_lightUnlock) return;
  gameLightButtonFunction->UpdateUI(int_lightTipCount);
  UserAssetMgr::Instance().ExpendAsset(GoodsIDs::LightId, 1);
  GameBattlePersistentDataHelper::Instance().UpdateGoodsUseage(GoodsIDs::LightId);
}

// Searches the board and animates the tiles found. bool_tileShake ends up true only if there was a
// hint, and LightTip relies on the returned value to decide whether to charge.
bool HandleTileTipManager::HandleLongTimeNotClickTip() {
  const TileItemManager& hub = *tileItemManager;
  std::vector<BoardTile> usable;
  for (const auto& tile : hub.levelRemianTile) {
    if (CanUseTile(*tile)) usable.push_back({tile->tileNumber, tile->tileType, tile->upTileList});
  }
  // The room is what the bar can still take: with 7 slots and 5 valid tiles it is 2.
  const auto hint = FindHint(FacesOf(hub.ValidBarTiles()), usable, hub.SlotRealNumber() - hub.SlotValidTileCount());
  // The hint consists of tile numbers, which serve directly as positions in currentLevelTile, so
  // that list has to stay indexed by tile number.
  for (const int number : hint) hub.currentLevelTile[number]->PlayTileTipAni(false);
  bool_tileShake = !hint.empty();
  return bool_tileShake;
}

// All conditions must hold, so a single shell in the way or a squid above is enough to rule a tile
// out. Seaweed is the one overlay here that may remain, provided it can be clicked.
bool HandleTileTipManager::CanUseTile(const TileItemHandle& tile) const {
  const HandleSpecialTileManager& special = *tileItemManager->handleSpecialTileManager;
  const auto* seaweed = tile.FindOverlay<HandleTileSeaweed>();
  return tile.IsMatchable() && !EnumTileType::Octopus.IsIn(tile.tileType) && !tile.FindOverlay<HandleTileFoam>() &&
         (!seaweed || seaweed->IsCanClick()) && !special.IsUnderSquid(tile) &&
         std::ranges::none_of(special.shellItemList, [&](const auto& shell) { return IsInShellsWay(tile, *shell); });
}

}  // namespace ZtGame
