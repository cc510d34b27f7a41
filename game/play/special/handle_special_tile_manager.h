#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "game/data/config/level_config.h"
#include "game/levelgen/rules/deal.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {

class GameWindow;
class TileItemHandleShell;
class TileItemHandleSquid;

// Puts a deal's foam, seaweed, shells and squids on the board, referees them during play, and runs the gold
// collection.
class HandleSpecialTileManager : public ComponentSingleton<HandleSpecialTileManager> {
 public:
  void InitManager(GameWindow& window, TileItemManager& tileManager);
  void ResetData();
  // The board's tiles must have their faces.
  void PlaceSpecialTiles(const Deal& deal);

  // Seaweed.

  // Whether seaweed keeps the tile from being tapped. With `isClick` the tap happens: it twitches or breaks the
  // tile's seaweed, and unless it is refused it opens or closes all others.
  bool HandleSeaweekClick(int tileNumber, bool isClick);
  // Opens or closes the seaweed of every free tile.
  void HandleAllSeaweek();
  // Opens every other free seaweed when no tile can be tapped.
  void HandleSeaweekAllClose();

  // Squids.

  // After a tap all squids jump, or leave when the free tiles run short.
  void HandleSquidMove();
  // After tiles came back to these places, the squids near them jump.
  void HandleSquidMove(std::span<const LayoutPoint> positions);
  void SquidLeave(int tileNumber);
  void SquidAllLeave();
  // The numbers of the tiles that squids sit on or jump to.
  std::vector<int> GetSquidTileNumber() const;
  bool IsUnderSquid(const TileItemHandle& tile) const;
  // Free, matchable, and neither under a squid nor under closed seaweed.
  bool IsWithinReach(const TileItemHandle& tile) const;

  // Gold.

  void HandleCreateGoldTile();
  // Shows the next reward on the window's collect bar.
  void UpdateRewardUI();
  void UpdateCollectProgress();
  // Collects the gold of a tile that moves into the bar; a player's tap also crumbles the free gold.
  void UpdateCollectGoldInfo(TileItemHandle& tile, bool isUseProp);
  // Opens the eighth slot with a jolt.
  void EightPosAni();
  // The same with another effect on the slot.
  void OpenEighthSlot(void (*flash)(Node& slot));
  // The reward, once it has been granted.
  std::optional<std::vector<RewardItemCfg>> CollectRewardInfo() const;
  // Whether that challenge level has paid its gold reward already.
  static bool IsGoldPaid(const std::string& levelId);

  TileList seaweedList;
  // The faces still hidden in shells.
  std::vector<int> shellTypeList;
  std::vector<Ref<TileItemHandleShell>> shellItemList;
  std::vector<Ref<TileItemHandleSquid>> squidItemList;

  std::optional<GameCollectEvent> gameCollectEvent;
  bool bool_getCollectReward = false;
  int int_collectCount = 0;
  int int_rewardIndex = 0;
  // The gold needed for the current reward.
  int int_collectAllCount = 0;

 private:
  using Rewards = std::vector<RewardItemCfg>;

  void OnFrame() override;
  void CreateShell(const DealtShell& dealt, int face);
  void CreateSquid(int tileNumber, int squidNumber, int face);
  bool IsAnyTileWithinReach() const;
  // The tiles that squids may jump to; none, and they all leave, when there are no more of those than squids.
  TileList SquidTargetsOrLeave();

  bool HasRewardAhead() const;
  Rewards RewardsOfStep(int index) const;
  Rewards GrantCollectReward();
  Task<> FlyGold(Ref<TileItemHandle> tile, Rewards granted);
  Task<> PlayGoldTileMove(Ref<TileItemHandle> tile);
  Task<> ShowCollectReward(Rewards granted);

  Ref<GameWindow> gameWindow;
  Ref<TileItemManager> tileItemManager;
  Tween progressTween_;
};

}  // namespace ZtGame
