#pragma once

#include <memory>
#include <vector>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

class GameGuidemanager;
class GameOverBase;
class GameQuitDoSomething;
class PropBase;
class TileItemManager;

// The heads-up window of a level: top bar, board area, slot bar and props. It starts the level and hands every
// decision about its end to a strategy for that kind of level.
class GameWindow : public Component {
 public:
  // The name under which the star counter is found through `TransformAssetManager`.
  static constexpr char kStarCounterName[] = "TransformStar";

  GameWindow();
  ~GameWindow() override;

  // Moves the tile parent and the click parent to that height and measures the room for the board from there.
  void UpdateTileParPos(float y);
  // Builds the board and lets it fall in; false when the level has no board to build.
  bool CreateTile();
  // Sets up the prop bar and starts the run's fail count.
  void InitProp();
  // The world position of the eighth slot.
  Vec2 GetEighthGlobalPosition() const;
  // Ends the content below the unsafe band at the top of the screen.
  void AdaptScreen();

  // The top bar.
  Ref<Node> tra_UpPart;
  Ref<Button> btn_Set;
  Ref<Node> object_Level;
  Ref<Text> textpro_Level;
  Ref<Text> textpro_Level_No;
  Ref<Node> tra_Star;
  Ref<Button> btn_Star;
  Ref<Text> textpro_StarCount;

  // The gold collection's bar.
  Ref<Node> object_NormalUp;
  Ref<Node> object_CollectReward;
  Ref<Image> ima_CollectProgress;
  Ref<Node> tra_CollectGold;
  Ref<Image> ima_CollectRewardItem;
  Ref<Text> textpro_CollectCount;
  Ref<Node> object_CollectBox;
  Ref<Node> object_CollectRight;
  Ref<Text> textpro_CollectProgress;
  Ref<Node> object_CollectLock;
  Ref<Button> btn_collectTip;

  // Save the fish: the scene above the board and its header.
  Ref<Node> tra_ExtendPart;
  Ref<Node> object_FishUp;
  Ref<Image> ima_FishIcon;
  Ref<Text> textpro_FishCount;

  // The board area.
  Ref<Node> SteakBg;
  Ref<Text> textpro_SteakText;
  Ref<Node> tra_TilePar;
  Ref<Node> tra_ClickPar;
  Ref<Node> tra_CirclePos;

  // The slot bar and what stands below it.
  Ref<Node> tra_BottomPart;
  Ref<Node> tra_BottomPos;
  Ref<Node> tra_PropContent;
  Ref<Node> object_PetRoot;
  Ref<Node> object_LightRoot;

  Ref<Node> tra_advertisePart;
  Ref<Node> tra_SheildClick;
  Ref<Node> tra_GuideRoot;
  Ref<Button> btn_Test;
  Ref<Node> object_Info;

  // Undo, wand and dice, in this order.
  std::vector<Ref<PropBase>> propList;
  // The win has been declared in this run.
  bool bool_isSuccess = false;
  // The room between the banner placeholder and the board's highest tiles.
  int int_upMove = 0;

  Ref<TileItemManager> tileManager;
  Ref<GameGuidemanager> gameGuidemanager;
  Ref<GameQuitDoSomething> gameQuitDoSomething;
  std::unique_ptr<GameOverBase> gameOverBase;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  void InitComponent();
  void RegisterEventListeners();
  void InitManagers();
  void CreateStrategy();
  void InitOtherPosY();
  void BindButtons();

  void InitPage();
  void ReportEntry();
  void SheildClickAction();
  void HideSheildGameObject();

  void GameProgressHandle();
  void GameOver(GameResult result);
  void ReviveGame();
  void ShuffleAfterRevive();
  void ReStartGame();
  void PlayGameEffect(int type);
};

}  // namespace ZtGame
