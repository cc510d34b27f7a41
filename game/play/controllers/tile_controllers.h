#pragma once

#include "game/play/controllers/i_handle_tile_items.h"

namespace ZtGame {

class TileItemManager;

// A controller that works on the board of the hub which owns it.
class BoardController : public IHandleTileItems {
 public:
  explicit BoardController(TileItemManager& itemManager) : itemManager(itemManager) {}

 protected:
  TileItemManager& itemManager;
};

// After each tap, the board's octopus tiles trade their faces.
class OctopusController final : public BoardController {
 public:
  using BoardController::BoardController;
  void HandleData(int tileId, int tileType, bool isProp) override;

 private:
  Task<> TradeFaces();
};

// Offers each move to the shells, which may let a tile out.
class ShellController final : public BoardController {
 public:
  using BoardController::BoardController;
  void HandleData(int tileId, int tileType, bool isProp) override;
};

// Notes how full the bar is after each move of a level.
class MonitorUserClickController final : public BoardController {
 public:
  explicit MonitorUserClickController(TileItemManager& itemManager);
  void HandleData(int tileId, int tileType, bool isProp) override;
};

// A triple of three-in-one tiles earns an extra slot.
class ThreeInOneAddController final : public BoardController {
 public:
  using BoardController::BoardController;
  void HandleData(int tileId, int tileType, bool isProp) override;
  Task<> PlayEffects() override;

 private:
  Task<> PlayAddEighthSlotAni();

  bool IsNeedPlayAni = false;
};

// A triple that a tap completes in the eighth slot uses an extra slot up.
class ThreeInOneRemoveController final : public BoardController {
 public:
  using BoardController::BoardController;
  void HandleData(int tileId, int tileType, bool isProp) override;
  Task<> PlayEffects() override;

 private:
  Task<> PlayAddBroken();

  bool IsNeedPlayAni = false;
};

// Kiss fish clear like any other face.
class KissFishController final : public IHandleTileItems {
 public:
  void HandleData(int, int, bool) override {}
};

}  // namespace ZtGame
