/*
 * Runs a save-the-fish level from the building of its scene to the win or loss. AwakeInit makes
 * the scene, CreateSpecailTileItem buries the items, and InitPage sets the counts and starts a
 * clock that ticks once a second. GameProgressHandle compares the hub's saveFishCount with
 * int_LastKeyCount and plays the difference through CountKey. The third key ends in OnFishSaved,
 * while a clock at 0 posts a loss; GameOver answers a loss with the scene's own ending and a
 * dialog.
 */
#include "game/play/features/fish/save_fish_base.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/result/dialog_game_fail_again.h"
#include "game/levelgen/fill_support.h"
#include "game/levelgen/rules/special_data_helper.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/fish_items.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr int kKeys = ISaveFish::KeyNum;
// Leaves room for the fish scene between bar and board.
constexpr float kSlotMoveY = 400;
constexpr int kDefaultSeconds = 90;
constexpr float kIconScale = 0.5f;
// The locks are measured once the window has been laid out.
constexpr float kLayoutDelay = 0.05f;
constexpr float kStuckDelay = 2;

bool IsFishItem(const Ref<TileItemHandle>& tile) { return EnumTileType::FishItem.IsIn(tile->tileType); }

}  // namespace

void SaveFishBase::InitData(GameWindow& window, TileItemManager& hub) {
  gameWindow = window;
  tileManager = hub;
}

float SaveFishBase::SlotMoveY() { return kSlotMoveY; }

Node& SaveFishBase::CreateObject(std::string_view templateName, Node& parent) {
  Node& node = Instantiate(templateName, parent);
  node.SetLocalPosition(Vec2{0});
  return node;
}

void SaveFishBase::AwakeInit() {
  Node& saveFishRoot = CreateObject(assets_.scene, *gameWindow->tra_ExtendPart);
  saveFishNode = CreateFishNode(saveFishRoot.At("SaveFishNodeRoot"));
  tileManager->saveFishLockPos.clear();
  textpro_SaveFish = saveFishRoot.At<Text>("TimeRoot/saveFishTime");
  // Has to be set before LockPositions runs, as the water mode takes its target from this image.
  ima_saveFishProgress = saveFishRoot.At<Image>("TimeRoot/saveFishProgress");
}

bool SaveFishBase::CreateSpecailTileItem() {
  SeededRandom chance = FillSupport::Chance();
  const auto places = SpecialDataHelper::GetFishSpecialTileInfo(tileManager->CurrentPart(), saveFishKeyConfig, chance);
  if (std::ssize(places) < kKeys) {
    Log::Error("save-the-fish row {}: only {} of its items found a place", saveFishKeyConfig.LevelId, places.size());
  }
  TileList& tiles = tileManager->currentLevelTile;
  int index = 0;
  for (const auto& place : places) {
    TileItemHandle& item = CreateItem(index++, place.pTileInfo);
    item.SetFillType(0);
    // Items are only appended to the list, so an index chosen before the loop still finds the same
    // tile. The sibling index is read afresh, since earlier items may have shifted it.
    item.GetNode().SetSiblingIndex(tiles.at(place.SiblingIndexNumber)->GetNode().SiblingIndex());
    // The records of the items already name each other.
    for (const auto& tile : tiles) {
      if (IsFishItem(tile)) continue;
      // Writes the tile's half of each link: a tile under the item learns that the item covers it,
      // and a tile above learns that the item lies below.
      if (item.IsHaveDownTile(tile->tileNumber)) tile->AddUpListNumber(item.tileNumber);
      if (std::ranges::count(item.upTileList, tile->tileNumber) > 0) tile->AddDownListNumber(item.tileNumber);
    }
    tiles.emplace_back(item);
    tileManager->levelRemianTile.emplace_back(item);
  }
  return true;
}

bool SaveFishBase::InitPage() {
  InitPageBase(assets_.icon);
  DelayedCall(this, kLayoutDelay, [this] { tileManager->saveFishLockPos = LockPositions(); });
  return true;
}

void SaveFishBase::InitPageBase(std::string_view iconName) {
  gameWindow->object_FishUp->SetActive(true);
  Image& icon = *gameWindow->ima_FishIcon;
  icon.SetSprite(iconName);
  icon.GetNode().SetScale(kIconScale);
  icon.SetNativeSize();
  tileManager->saveFishCount = int_LastKeyCount = kKeys;
  ShowKeyCount();

  // Written back to the hub because DisplayTimeBase divides by int_gameTime, which must not be 0.
  if (tileManager->int_gameTime == 0) tileManager->int_gameTime = kDefaultSeconds;
  int_fishTime = tileManager->int_gameTime;
  bool_isInitFishAni = false;
  DisplayTimeBase();
  DisplayTimeFunction();

  const int fishId = tileManager->UsePetImage() ? tileManager->gameData->PetId : saveFishKeyConfig.FishType;
  saveFishNode->Init(static_cast<float>(int_fishTime), fishId, saveFishKeyConfig.BlockType);
}

void SaveFishBase::ShowKeyCount() {
  gameWindow->textpro_FishCount->SetText(fmt::format("{}/{}", kKeys - int_LastKeyCount, kKeys));
}

// With 65 of 90 seconds left the label reads 1:05 and the bar is filled to about 0.72.
void SaveFishBase::DisplayTimeBase() {
  textpro_SaveFish->SetText(fmt::format("{}:{:02}", int_fishTime / 60, int_fishTime % 60));
  ima_saveFishProgress->SetFillAmount(static_cast<float>(int_fishTime) / static_cast<float>(tileManager->int_gameTime));
}

void SaveFishBase::DisplayTimeFunction() {
  timeTween.Kill();
  timeTween = RepeatedCall(this, 1, [this] { DisplayTime(); });
}

void SaveFishBase::DisplayTime() {
  // The clock stands still until the first tap, and again once the last item has left the board,
  // even if that item is still flying.
  if (tileManager->bool_isGameOver || !tileManager->bool_isFirstClick || IsWinCertain()) return;
  if (!std::exchange(bool_isInitFishAni, true)) saveFishNode->StartGame();
  DisplayTimeBase();
  // The time is shown before it is lowered: from 90, the first counted tick shows 1:30, and the
  // 91st shows 0:00 and loses.
  if (int_fishTime == 0) return GameFailed();
  --int_fishTime;
}

// Several arrivals may fall between two calls: a hub count of 1 against 3 here plays keys 1 and 2
// in turn. The floor of 0 keeps the key number from passing 3.
bool SaveFishBase::GameProgressHandle() {
  Log::Debug("SaveFish GameProgressHandle:{} saveFishCount:{}", int_LastKeyCount, tileManager->saveFishCount);
  // The wand can still free an item just after the time has run out.
  if (isLost_) return true;
  while (std::max(tileManager->saveFishCount, 0) < int_LastKeyCount) CountKey();
  CheckError();
  return true;
}

void SaveFishBase::CountKey() {
  const int key = kKeys - --int_LastKeyCount;
  GameBuryingPointManager::Instance().FBGetKeyLevel(key);
  ShowKeyCount();
  if (key == kKeys) {
    GameEffectManager::Instance().PlayTileBroken().Forget();
    tileManager->bool_isGameOver = true;
  }
  OnKeyCounted(key);
  // The rescue takes time, so the action checks that the feature still exists when it ends.
  const auto onSaved = [self = Ref<SaveFishBase>(this)] {
    if (self) self->OnFishSaved();
  };
  saveFishNode->OnGetKey(onSaved).Forget();
}

void SaveFishBase::OnFishSaved() {
  if (tileManager && !std::exchange(gameWindow->bool_isSuccess, true)) GameSuccess();
}

void SaveFishBase::CheckError() {
  const TileList& board = tileManager->levelRemianTile;
  if (board.empty() || std::ssize(board) >= kKeys || !std::ranges::all_of(board, IsFishItem)) return;
  // One at a time: its arrival brings the next check.
  DelayedCall(this, kStuckDelay, [&board] {
    // Searched for only after the delay, as the item may have left the board by then.
    const auto stuck = std::ranges::find_if(board, IsFishItem);
    if (stuck != board.end()) static_cast<TileItemHandleSaveFish&>(**stuck).HandleErrorConfig();
  });
}

bool SaveFishBase::SaveFishSuccess() const { return std::ranges::none_of(tileManager->levelRemianTile, IsFishItem); }

void SaveFishBase::EndGame(GameResult result) {
  tileManager->bool_isGameOver = true;
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_GAMEOVER, result);
}

void SaveFishBase::GameFished() {
  if (saveFishNode) saveFishNode->OnGameFinish();
}

// Returns true for a loss it has dealt with and false for any other result. With no item left on
// the board a loss has no effect, because items in flight can still bring the win; otherwise
// isLost_ stops later keys from counting.
bool SaveFishBase::GameOver(GameResult result) {
  tileManager->CloseSlotScaleTip(true);
  if (result != GameResult::Failed) return false;
  if (SaveFishSuccess()) return true;
  isLost_ = true;
  const auto openDialog = [] { PopupMgr::Instance().Open<DialogGameFailAgain>({.TileType = TileGameType::Normal}); };
  saveFishNode->FailGame(openDialog).Forget();
  return true;
}

}  // namespace ZtGame
