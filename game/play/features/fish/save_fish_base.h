#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/data/config/level_config.h"
#include "game/data/messages.h"
#include "game/play/features/fish/fish_scene.h"
#include "game/play/features/i_features.h"
#include "schemas/LevelData.pb.h"

namespace ZtGame {

class TileItemHandle;

// The rules that all save-the-fish levels share. Three items lie buried in the board and a countdown runs from the
// first tap. The third item to reach the fish wins the level; an empty board does not.
class SaveFishBase : public IFeatures {
 public:
  void Init(GameWindow& window, TileItemManager& hub) override { InitData(window, hub); }
  float SlotMoveY() override;
  void AwakeInit() override;
  bool CreateSpecailTileItem() override;
  bool InitPage() override;
  bool GameProgressHandle() override;
  void GameFished() override;
  // Takes every loss over, so these levels offer no paid revive.
  bool GameOver(GameResult result) override;
  bool IsWinCertain() const override { return SaveFishSuccess(); }

 protected:
  // What a mode is made of.
  struct Assets {
    std::string_view scene;
    std::string_view item;
    std::string_view icon;
  };

  // The row belongs to the table and outlives the level.
  SaveFishBase(const SaveFishKeyConfig& row, const Assets& assets) : saveFishKeyConfig(row), assets_(assets) {}

  // Finds or makes the scene's component at or below the template's "SaveFishNodeRoot".
  virtual FishScene& CreateFishNode(Node& root) = 0;
  // Makes the item of that index, in no list yet.
  virtual TileItemHandle& CreateItem(int index, const PTileInfo& info) = 0;
  // The world points to which the items fly.
  virtual std::vector<Vec2> LockPositions() const = 0;
  // The mode's own reaction to the arrival of a key, numbered from 1.
  virtual void OnKeyCounted(int /*key*/) {}

  static Node& CreateObject(std::string_view templateName, Node& parent);

  const SaveFishKeyConfig& saveFishKeyConfig;
  const Assets assets_;
  Ref<GameWindow> gameWindow;
  Ref<TileItemManager> tileManager;
  Ref<FishScene> saveFishNode;
  Ref<Image> ima_saveFishProgress;

 private:
  void InitData(GameWindow& window, TileItemManager& hub);
  void InitPageBase(std::string_view iconName);
  void ShowKeyCount();
  void DisplayTimeBase();
  void DisplayTimeFunction();
  void DisplayTime();
  void CountKey();
  void OnFishSaved();
  // Frees one or two items that are left alone on the board.
  void CheckError();
  // Whether no item is left on the board, so that the fish is as good as saved.
  bool SaveFishSuccess() const;
  void GameSuccess() { EndGame(GameResult::Success); }
  void GameFailed() { EndGame(GameResult::Failed); }
  void EndGame(GameResult result);

  Ref<Text> textpro_SaveFish;
  Tween timeTween;
  // Seconds left.
  int int_fishTime = 0;
  // Keys still missing.
  int int_LastKeyCount = ISaveFish::KeyNum;
  bool bool_isInitFishAni = false;
  bool isLost_ = false;
};

}  // namespace ZtGame
