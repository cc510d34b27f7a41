// The hub's wiring, and what others ask of it.
#include "game/play/board/tile_item_manager.h"

#include <algorithm>

#include "framework/events/zt_event_center.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/play/controllers/tile_controllers.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_window.h"
#include "platform/clock.h"

namespace ZtGame {

void TileItemManager::OnCreate() {
  lastClickTime = platform::Now();
  const auto add = [](ControllerTable& table, const Range& faces, Controller controller) {
    table.emplace_back(faces, std::move(controller));
  };
  // The bar walks both tables in the order of these calls. When a ThreeInOne triple clears, the
  // add controller therefore handles it before the remove controller, whose range covers all
  // faces.
  add(FillTypesInterestedWhenClick, EnumTileType::AllType, std::make_unique<OctopusController>(*this));
  add(FillTypesInterestedWhenClick, EnumTileType::AllType, std::make_unique<ShellController>(*this));
  add(FillTypesInterestedWhenClick, EnumTileType::AllType, std::make_unique<MonitorUserClickController>(*this));
  add(FillTypesInterestWhenClear, EnumTileType::ThreeInOne, std::make_unique<ThreeInOneAddController>(*this));
  add(FillTypesInterestWhenClear, EnumTileType::KissFish, std::make_unique<KissFishController>());
  add(FillTypesInterestWhenClear, EnumTileType::AllType, std::make_unique<ThreeInOneRemoveController>(*this));
}

void TileItemManager::OnTeardown() {
  // Tells listeners that a map level was left before its end. `gameData` is tested first because
  // IsMapLevel reads through it, and the hub may go before a level was given to it.
  if (gameData && IsMapLevel() && !bool_isGameOver) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_LEVEL, LevelId());
  }
}

void TileItemManager::SetTilePar(Node& tilePar, Node& clickPar, GameWindow& window) {
  tra_tilePar = tilePar;
  tra_clickPar = clickPar;
  gameWindow = window;
  int_currentFillId = 1;
  // The lists are emptied first, so wiring the hub again does not leave anchors of an earlier
  // window in front.
  bottomPos.clear();
  // The anchors are named from "1" to "8", so slot 0 is "1" and the eighth slot, index 7, is "8".
  // All eight are read even while seven are in use, since SlotAnchor sends overflowing tiles to
  // the last.
  for (int slot = 0; slot <= kEighthSlot; ++slot) {
    bottomPos.emplace_back(window.tra_BottomPos->At(std::to_string(slot + 1)));
  }
  changeMovePos.clear();
  for (const Node* point : window.tra_CirclePos->Children()) changeMovePos.push_back(point->LocalPosition());

  // Loading starts once the player is past the configured level; on that level itself nothing is
  // posted.
  if (GameMapDataManager::Instance().StartLoadingAdLevelId() < UserCacheMgr::Instance().GetCurrentLevel()) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  }
  // Facts answers an empty record until this is set, and the progress calculation reads through
  // it.
  handleSpecialTileManager = HandleSpecialTileManager::Instance();
  handleSpecialTileManager->InitManager(window, *this);
  HandleTileTipManager::Instance().InitManager(window, *this);
}

TileList TileItemManager::FreeTiles() const { return TilesWhere(levelRemianTile, &TileItemHandle::IsLight); }

TileList TileItemManager::CoveredTiles() const {
  return TilesWhere(levelRemianTile, std::not_fn(&TileItemHandle::IsLight));
}

int TileItemManager::InsertTileParIndex(const TileItemHandle& tile) const {
  // Walks back from the end, which needs the list in ascending tile numbers. With 0, 2 and 5 on
  // the board, tile 3 gets index 2, just before 5.
  int index = static_cast<int>(levelRemianTile.size());
  while (index > 0 && levelRemianTile[index - 1]->tileNumber >= tile.tileNumber) --index;
  return index;
}

int TileItemManager::HandleDynamicDifficulty() {
  std::vector<BoardTile> board;
  for (const auto& tile : levelRemianTile) board.push_back({tile->tileNumber, tile->tileType, tile->upTileList});
  // Tiles that are clearing are left out of the bar's faces, as they no longer wait for a partner.
  // Just the first face of the answer is used, so each call decides one tile.
  const std::vector<int> faces = dealer.handleDynamicDifficulty.HandleTileDynamicDifficulty(
      ReadBoardFaces(FacesOf(ValidBarTiles()), board, SlotRealNumber()), handleSpecialTileManager->shellTypeList,
      CalculateTotalProgress(), CalculateCurrentWinValue());
  return faces.empty() ? -1 : faces.front();
}

float TileItemManager::CalculateTotalProgress() const {
  // Without a built board the total is 0 and the division below would have no meaning.
  if (partTileNumber == 0) return 0;
  // Clearing tiles already count as done, and faces still hidden in shells count as left. With 90
  // tiles in all, 60 on the board, 3 valid in the bar and none in shells, progress is 1 - 63/90 =
  // 0.3.
  const size_t left = levelRemianTile.size() + SlotValidTileCount() + handleSpecialTileManager->shellTypeList.size();
  return std::max(0.0f, 1 - static_cast<float>(left) / static_cast<float>(partTileNumber));
}

float TileItemManager::CalculateCurrentWinValue() const {
  return GameBattlePersistentDataHelper::Instance().GetWinLostValue(LevelId());
}

bool TileItemManager::UsePetImage() const {
  if (!EnumGoodTypeRange::Pets.IsIn(gameData->PetId)) return false;
  // A missing row counts as a level without an egg reward.
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(LevelId());
  const auto isEgg = [](const RewardItemCfg& reward) { return EnumGoodTypeRange::PetEggs.IsIn(reward.GoodsId); };
  const bool rewardsEgg = row && std::ranges::any_of(row->Rewards, isEgg);
  // The pet's look is withheld only when the player's current level rewards an egg. On another
  // level with an egg reward the fish still looks like the pet.
  return !(rewardsEgg && LevelId() == UserCacheMgr::Instance().GetCurrentLevel());
}

void TileItemManager::CountPropUse(int goodsId) {
  // An id that is not in the table changes nothing, so other props can be passed in without a
  // check.
  for (auto& [id, uses] : propUseCount) uses += id == goodsId ? 1 : 0;
}

bool TileItemManager::IsWandAtWork() const {
  // Looks through the level's full list, so a reserved tile counts even when it is no longer on
  // the board.
  return std::ranges::any_of(currentLevelTile, &TileItemHandle::IsReserved);
}

BoardFacts TileItemManager::Facts() const {
  // The reporter may ask before the level is set or the hub is wired; LevelId and the progress
  // would then read through null.
  if (!gameData || !handleSpecialTileManager) return {};
  BoardFacts facts{.gameType = gameData->GameType,
                   .levelId = LevelId(),
                   .fillId = int_currentFillId,
                   .totalProgress = CalculateTotalProgress(),
                   .partTileCount = partTileNumber,
                   .tilesOnBoard = static_cast<int>(levelRemianTile.size()),
                   .validSlotTiles = SlotValidTileCount(),
                   .waitingShells = static_cast<int>(handleSpecialTileManager->shellTypeList.size()),
                   .failedCount = failedCount};
  // The uses go out without their ids, so their meaning rests on the order of `propUseCount`.
  for (const auto& [id, uses] : propUseCount) facts.propUses.push_back(uses);
  return facts;
}

}  // namespace ZtGame
