// How the hub builds a level.
#include <algorithm>
#include <tuple>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "framework/audio/game_audio_manager.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/handle_tile_level_data.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/show_new_data_helper.h"
#include "game/play/special/tile_item_handle_squid.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// A board that starts this far right of the centre is shrunk, unless it is small already.
constexpr float kWidestOffset = 250;
constexpr float kSmallScale = 0.85f;
// The opening sound swells with the fall of the tiles, unless that takes longer than this.
constexpr float kLongestFadeIn = 2;

// The layout counts in steps of which `kTileSpan` make one tile, so a `y` of twice that span is
// two tile heights, or 181 units.
float LayoutToHeight(int y) { return TileItemManager::tileSize.y * static_cast<float>(y) / kTileSpan; }

void PlayOpeningSound(float fallSeconds) {
  GameAudioManager& audio = GameAudioManager::Instance();
  if (fallSeconds > 0 && fallSeconds < kLongestFadeIn) {
    audio.SetSoundVolume(GameSoundsLibSounds::level_creat, fallSeconds);
  } else {
    audio.PlaySound(GameSoundsLibSounds::level_creat);
  }
}

}  // namespace

bool TileItemManager::CreateTileItem() {
  // Only ReadMapLevel sets this to another value. A challenge level, or a rebuild that skips the
  // rows, thus fills with 0.
  int_NormalConstFill = 0;
  ResetData();
  // Comes after the reset, which takes the extra slots away, so the bar shrinks back to seven.
  CheckNewSlot();
  try {
    // A layout that is already held is used again without reading the rows. It is assigned last,
    // so after a failure the next call tries afresh.
    if (!pTileMap) {
      IsMapLevel() ? ReadMapLevel() : ReadChallengeLevel();
      pTileMap = LevelDealer::ReadLayout(gameData->GameType, int_currentFillId);
    }
  } catch (const ContentError& error) {
    Log::Error("Level {} cannot be built: {}", gameData->LevelId(), error.what());
    // The former board has already been discarded at this point, so the caller is left with an
    // empty one.
    return false;
  }
  UserBehaviorMgr::Instance().StartGame(LevelId(), int_currentFillId, gameData->GameType);
  BuildTiles();
  // The tiles must exist before this, because the deal writes a face into each by its number.
  ApplyDeal(dealer.Fill(CurrentPart(), MakeFillRequest()));
  PlayOpeningSound(tileMoveEndTime);
  // Recorded after the deal, so that the log holds the faces that the tiles were given.
  UserBehaviorMgr::Instance().RecordStartInfo(ToLoggedTiles(currentLevelTile));
  return true;
}

void TileItemManager::CreateTileItemTest() {
  // Read before the reset, so a missing layout throws while the present board is still whole.
  pTileMap = LevelDealer::ReadLayout(TileGameType::Normal, int_currentFillId);
  ResetData();
  CheckNewSlot();
  // A challenge level played earlier may have left its own percentage here.
  dispersedPercent = 0;
  gameData->ExtraData = {.PlayAdWhenRevive = true};
  BuildTiles();
  ApplyDeal(dealer.NewFillFunction(CurrentPart(), MakeFillRequest()));
}

std::filesystem::path TileItemManager::HandleTileInfo(int levelId) {
  return HandleTileLevelData::HandleTileInfo(levelId);
}

void TileItemManager::ReadMapLevel() {
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(LevelId());
  if (!row) throw ContentError("the level table has no row for it");
  gameAdInfo.AdTypeTest = row->AdTypeTest;
  int_currentFillId = row->FillId;
  if (gameData->GameFeature == EnumGameFeature::SaveFish) {
    const SaveFishKeyConfig* fish = GameSceneConfigMgr::Instance().GetSaveFishKeyConfig(row->SaveFishLevelId);
    if (!fish) throw ContentError(fmt::format("there is no save-the-fish row {}", row->SaveFishLevelId));
    // In save-the-fish mode the layout comes from the fish row and replaces the one that the level
    // row names.
    int_currentFillId = fish->FillId;
    int_gameTime = row->LimitedTime;
  }
  UserGameInfoMgr::Instance().StartGame();
  int_NormalConstFill = row->IsConstFill;
  dispersedPercent = 0;
  // A 1 in the row's `FreeRevive` means that no ad is played for a revive.
  gameData->ExtraData = {.PlayAdWhenRevive = row->FreeRevive != 1};
}

void TileItemManager::ReadChallengeLevel() {
  const auto* row = ChallengeDataManager::Instance().GetChallengeGameLevelConfig(gameData->LevelId());
  if (!row) throw ContentError("the challenge table has no row for it");
  int_currentFillId = row->FillId;
  const GameCollectEvent* gold = GameSceneConfigMgr::Instance().GetCollectEvent(row->CollectEvent);
  // Gold is set up only when the row leads to a known event and this level has not paid it yet.
  if (gold && !HandleSpecialTileManager::IsGoldPaid(gameData->LevelId())) {
    handleSpecialTileManager->gameCollectEvent = *gold;
  }
  // The retry setting is carried over from the old data, while the revive setting comes from the
  // row. Without old data the retry setting is false.
  gameData->ExtraData = {.PlayAdWhenRetry = gameData->ExtraData && gameData->ExtraData->PlayAdWhenRetry,
                         .PlayAdWhenRevive = row->FreeRevive != 1};
  dispersedPercent = row->DispersedPercent;
}

void TileItemManager::BuildTiles() {
  const PTilePart& part = CurrentPart();
  // Starts the total anew from the layout; ApplyDeal adds the hidden tiles later.
  partTileNumber = part.total_tiles();
  // Must come before the tiles are made, as it picks the scale that MakeTileNode gives to their
  // nodes.
  AdapterTilePos(part);
  for (const PTileInfo& info : part.tiles()) CreateItem(info, part.layer_minx(), part.layer_miny());
  OriganizeTileDisplay(part);
}

FillRequest TileItemManager::MakeFillRequest() const {
  const std::vector<Range> newKinds = ShowNewDataHelper::IsHasNewGameTile(gameData->LevelId(), IsMapLevel());
  // Only the first of the new kinds is looked at for the octopus.
  return {.gameType = gameData->GameType,
          .levelId = gameData->LevelId(),
          .fillId = int_currentFillId,
          .constFill = int_NormalConstFill,
          .dispersedPercent = dispersedPercent,
          .introducesOctopus = !newKinds.empty() && newKinds.front() == EnumTileType::Octopus};
}

void TileItemManager::ApplyDeal(Deal dealt) {
  deal = std::move(dealt);
  for (const auto& tile : currentLevelTile) {
    // The faces are indexed by tile number, and `at` throws when the deal has none for a tile.
    const int face = deal.faces.at(tile->tileNumber);
    // A shell gets no face here; the special tiles take the whole deal just below.
    if (!EnumTileType::Shell.IsIn(face)) tile->SetFillType(face);
  }
  handleSpecialTileManager->PlaceSpecialTiles(deal);
  // 60 layout tiles and 6 hidden in shells make 66. This adds to the count from BuildTiles, so
  // applying a second deal to the same board would count the shells twice.
  partTileNumber += static_cast<int>(deal.shellTypeList.size());
}

void TileItemManager::AdapterTilePos(const PTilePart& part) {
  const float top = LayoutToHeight(part.tile_maxy());
  const float bottom = LayoutToHeight(part.tile_miny());
  // The room is measured from where the tile parent stands, so each build starts from the same height.
  gameWindow->UpdateTileParPos(kTileParStartY);
  // Halves the difference between the room above and the room below. With a limit of 500 and a top
  // of 400, a bottom of -300 and a lower limit of -350, the room is 100 and 50, so the parent
  // rises by 25 and 75 is left on both sides.
  gameWindow->UpdateTileParPos(((tilePosMaxY - top) - (bottom - slotPosY)) / 2 + kTileParStartY);
  // A limit of 450 over a top of 400 gives 1.125; over a top of 300 it would give 1.5 and is cut
  // to 1.2. A top at or below 0 cannot be divided by and takes the largest scale.
  scaleSize = top > 0 ? std::min(tilePosMaxY / top, maxTileScale) : maxTileScale;
  const float offset = tileSize.x * static_cast<float>(part.layer_minx()) / kTileSpan;
  // At scale 1 an offset of 360 is too wide and gives the root of 250/360, about 0.83. The root
  // softens the change: the scaled offset is then 300, not 250.
  if (scaleSize >= kSmallScale && scaleSize * offset > kWidestOffset) scaleSize = std::sqrt(kWidestOffset / offset);
}

void TileItemManager::OriganizeTileDisplay(const PTilePart& part) {
  std::vector<const PTileInfo*> sorted;
  for (const PTileInfo& info : part.tiles()) sorted.push_back(&info);
  // A high `order` comes first and is thus drawn beneath a lower one. Within one order, tiles go
  // from high to low `y` and then from left to right. The tile number settles ties, so equal
  // layouts are drawn alike each time.
  std::ranges::sort(sorted, {}, [](const PTileInfo* info) {
    return std::tuple(-info->order(), -info->pos().y(), info->pos().x(), info->tile_number());
  });
  // Moving each node to the end in turn leaves the siblings in sorted order. The lookup needs each
  // tile's number to be its index.
  for (const PTileInfo* info : sorted) currentLevelTile.at(info->tile_number())->GetNode().SetAsLastSibling();
}

TileItemHandle& TileItemManager::CreateItem(const PTileInfo& info, int minX, int minY) {
  auto& tile = CreateItemBase<TileItemHandle>(*tra_tilePar, info, minX, minY, "tileItem");
  // The layout has to list its tiles by number from 0, as other steps use the number as an index
  // into this list. The board list starts in the same order, on which InsertTileParIndex relies.
  currentLevelTile.emplace_back(tile);
  levelRemianTile.emplace_back(tile);
  return tile;
}

Node& TileItemManager::MakeTileNode(Node& parent, int number, std::string_view templateName, int siblingIndex) const {
  Node& node = Instantiate(templateName, parent);
  // A negative index leaves the node where Instantiate put it.
  if (siblingIndex >= 0) node.SetSiblingIndex(siblingIndex);
  node.SetName(std::to_string(number));
  node.SetScale(scaleSize);
  return node;
}

void TileItemManager::TileMove() {
  // Tiles and squids are kept in separate lists, so both have to be started.
  for (const auto& tile : levelRemianTile) tile->CreateMoveAni();
  for (const auto& squid : handleSpecialTileManager->squidItemList) squid->CreateMoveAni();
}

// Clears the board but keeps the layout, `failedCount`, `timeOutCount` and the prop uses, which
// therefore carry over into a rebuild of the level.
void TileItemManager::ResetData() {
  handleSpecialTileManager->ResetData();
  bool_isGameOver = false;
  bool_isFirstClick = false;
  additionalNumberSlots = 0;
  firstClickProp = 0;
  tileMoveEndTime = 0;
  clickNumber = 0;
  // This list also holds the tiles of the board and the bar, so discarding through it reaches them
  // once each. It must happen before the lists are emptied.
  for (const auto& tile : currentLevelTile) tile->Discard();
  currentLevelTile.clear();
  levelRemianTile.clear();
  selectedTile.clear();
}

}  // namespace ZtGame
