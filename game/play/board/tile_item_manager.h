#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "game/app/scenes/scene_data.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/ids/ranges.h"
#include "game/levelgen/level_dealer.h"
#include "game/online/telemetry/board_reporter.h"
#include "game/play/board/level_records.h"
#include "game/play/board/slot_rules.h"
#include "game/play/controllers/i_handle_tile_items.h"
#include "game/play/tiles/tile_item_handle.h"
#include "platform/date_time.h"

namespace ZtGame {

class GameWindow;
class HandleSpecialTileManager;

// The hub of one level: it builds the board, holds the tiles and runs the slot bar.
//
// A tile is on the board or in the bar or, once cleared, in neither. A move changes these lists at once and the
// animations only follow, so the next tap may come in the very next frame.
class TileItemManager : public ComponentSingleton<TileItemManager> {
 public:
  // A tile's width and height in the tile parent's space at scale 1.
  static constexpr Vec2 tileSize{102.5f, 90.5f};
  static constexpr float maxTileScale = 1.2f;
  // Seconds for each whole 100 units of a tile's way back from the bar.
  static constexpr float moveBottomTime = 0.05f;
  // The height at which the tile parent stands before the board is fitted to the screen.
  static constexpr float kTileParStartY = 149.2f;

  // Building the level.

  // Wires the hub, the special tiles and the hints to the window, and reads the window's slots and shuffle points.
  void SetTilePar(Node& tilePar, Node& clickPar, GameWindow& window);
  // Builds and fills the board. When the level's row or layout is missing it logs that and answers false.
  bool CreateTileItem();
  // Builds the layout of `int_currentFillId` afresh with the classic fill, for the developer panels. Throws a
  // ContentError when there is no such layout.
  void CreateTileItemTest();
  // Converts an authoring layout, and answers the file written.
  static std::filesystem::path HandleTileInfo(int levelId);
  // Lets the tiles and squids fall in.
  void TileMove();
  void ResetData();
  // The stage in play; there must be a layout.
  const PTilePart& CurrentPart() const { return pTileMap->level_parts(0); }
  // Places the tile parent and picks the board's scale.
  void AdapterTilePos(const PTilePart& part);
  void OriganizeTileDisplay(const PTilePart& part);
  // A plain tile, added to the level and the board.
  TileItemHandle& CreateItem(const PTileInfo& info, int minX, int minY);

  // A tile of any kind, in no list yet. A `siblingIndex` below 0 draws it last.
  template <class T>
  T& CreateItemBase(Node& parent, const PTileInfo& info, int minX, int minY, std::string_view templateName,
                    int siblingIndex = -1) {
    T& tile = MakeTileNode(parent, info.tile_number(), templateName, siblingIndex).template Add<T>();
    tile.InitData(info, minX, minY);
    return tile;
  }

  // The slot bar.

  // Moves a tile into the bar; only the tile itself calls it.
  void OnClickTile(TileItemHandle& tile, bool isUseProp);
  void OnclickRemove(TileItemHandle& tile);
  // Sends every tile of the bar to the slot of its index.
  void AllSelectedTileItemMove();
  void RemoveSelectedTileList(TileItemHandle& tile);
  // Sizes the bar for seven or eight slots.
  void CheckNewSlot();
  // Fast taps can put more tiles into the bar than it has anchors while a triple clears; those wait at the last one.
  Node& SlotAnchor(int slot) const;
  int SlotRealNumber() const { return SlotCapacity(additionalNumberSlots); }
  int SlotValidTileCount() const;
  // The bar without the tiles that are clearing.
  TileList ValidBarTiles() const;
  void GameProgressHandle();
  // Offers the free revive, or else reports the loss.
  void GameOverFailed();
  // Whether a free revive applies; one that does is used up.
  bool FreeRevive();
  // Ends the bar's warning when forced or when the bar has room again.
  void CloseSlotScaleTip(bool isForce);

  // What props, special tiles and the game-over flow ask.

  // The board's tiles on which nothing lies, and the others.
  TileList FreeTiles() const;
  TileList CoveredTiles() const;
  // Where in `levelRemianTile` a returning tile belongs.
  int InsertTileParIndex(const TileItemHandle& tile) const;
  // The face for the next tile out of a shell, or -1 when none is hidden.
  int HandleDynamicDifficulty();
  // From 0 to 1.
  float CalculateTotalProgress() const;
  float CalculateCurrentWinValue() const;
  // Whether the fish to save looks like the player's pet.
  bool UsePetImage() const;
  void CountPropUse(int goodsId);
  // Whether the wand has tiles on their way to the bar.
  bool IsWandAtWork() const;
  int LevelId() const { return gameData->IntLevelId(); }
  bool IsMapLevel() const { return gameData->GameType == TileGameType::Normal; }

  // Every tile made for the level; a tile's number is its index.
  TileList currentLevelTile;
  // The tiles on the board.
  TileList levelRemianTile;
  // The bar from left to right, clearing tiles included.
  TileList selectedTile;
  std::vector<Ref<Node>> bottomPos;
  int additionalNumberSlots = 0;

  std::shared_ptr<IGameSceneData> gameData;
  std::optional<PTileMap> pTileMap;
  // What the fill decided.
  Deal deal;
  int int_currentFillId = 1;
  int int_NormalConstFill = 0;
  int dispersedPercent = 0;
  // The layout's tiles and those hidden in shells.
  int partTileNumber = 0;
  // Seconds allowed in a save-the-fish level.
  int int_gameTime = 0;
  GameAdInfo gameAdInfo;
  GameStarInfo gameStarInfo;
  float startGameWinValue = 0;

  GameResult gameResult = GameResult::Failed;
  // No tap is taken while it is set.
  bool bool_isGameOver = false;
  bool bool_isFirstClick = false;
  platform::DateTime lastClickTime;
  // Taps taken, without the moves of props.
  int clickNumber = 0;
  int failedCount = 0;
  int timeOutCount = 0;
  // 1 when a prop was used before any tile had left the board.
  int firstClickProp = 0;
  // Goods id and uses in this level.
  std::vector<std::pair<int, int>> propUseCount{
      {GoodsIDs::GourGlassId, 0}, {GoodsIDs::MagicWandId, 0}, {GoodsIDs::DiceId, 0}};
  bool GuidePlay = false;
  bool showBanner = false;
  int saveFishCount = 3;
  // The world points to which freed fish items fly.
  std::vector<Vec2> saveFishLockPos;

  Ref<GameWindow> gameWindow;
  // The parent of the board's tiles, and that of squids, effects and tiles in flight; both have the same space.
  Ref<Node> tra_tilePar;
  Ref<Node> tra_clickPar;
  std::vector<Vec2> changeMovePos;
  // The lowest and highest place for a tile's centre, which the window keeps in the tile parent's space.
  float slotPosY = 0;
  float tilePosMaxY = 0;
  float scaleSize = 1;
  // Seconds from `TileMove` until the last tile has landed.
  float tileMoveEndTime = 0;

  Ref<HandleSpecialTileManager> handleSpecialTileManager;
  LevelDealer dealer;

 protected:
  void OnCreate() override;
  void OnTeardown() override;

 private:
  using Controller = std::unique_ptr<IHandleTileItems>;
  using ControllerTable = std::vector<std::pair<Range, Controller>>;

  // These two throw a ContentError when a row is missing.
  void ReadMapLevel();
  void ReadChallengeLevel();
  void BuildTiles();
  FillRequest MakeFillRequest() const;
  void ApplyDeal(Deal dealt);
  Node& MakeTileNode(Node& parent, int number, std::string_view templateName, int siblingIndex) const;

  void StartClear(TileList triple, bool isUseProp);
  void ClearWhenLanded(TileList& triple);
  BoardFacts Facts() const;

  ControllerTable FillTypesInterestedWhenClick;
  ControllerTable FillTypesInterestWhenClear;
  BoardReporter reporter_{[this] { return Facts(); }};
};

}  // namespace ZtGame
