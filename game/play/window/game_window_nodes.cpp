/*
 * Fills the window's members by looking up nodes, buttons, images and texts by name in the scene
 * tree. InitComponent works from the outer parts inwards and leaves the children of the upper part
 * to two helpers. Many lookups start at a parent found just before, so the order matters, and the
 * names must match those in the scene.
 */
#include "game/data/transform_asset_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

void FindTopBar(GameWindow& window) {
  window.btn_Set = window.tra_UpPart->At<Button>("Button_Set");
  window.object_Level = window.tra_UpPart->At("GameObject_Level");
  window.textpro_Level = window.object_Level->At<Text>("TextPro_Level");
  window.textpro_Level_No = window.object_Level->At<Text>("TextPro_Level_No");
  window.tra_Star = window.tra_UpPart->At("Transform_Star");
  window.btn_Star = window.tra_Star->At<Button>("Button_Star");
  window.textpro_StarCount = window.tra_Star->At<Text>("TextPro_StarCount");
  // Registered under a fixed name so that code without access to the window can find the counter;
  // tra_Star must be set by then.
  TransformAssetManager::Instance().SetTransform(GameWindow::kStarCounterName, window.tra_Star);

  window.object_FishUp = window.tra_UpPart->At("GameObject_FishUp");
  window.ima_FishIcon = window.object_FishUp->At<Image>("Image_FishIcon");
  window.textpro_FishCount = window.object_FishUp->At<Text>("TextPro_FishCount");
}

void FindGoldMeter(GameWindow& window) {
  window.object_NormalUp = window.tra_UpPart->At("GameObject_NormalUp");
  window.object_CollectReward = window.object_NormalUp->At("GameObject_CollectReward");
  window.ima_CollectProgress = window.object_CollectReward->At<Image>("Image_CollectProgress");
  window.tra_CollectGold = window.object_CollectReward->At("Transform_CollectGold");
  window.ima_CollectRewardItem = window.object_CollectReward->At<Image>("Image_CollectRewardItem");
  // The path leads through the reward image because the count is a child of that image, not of the
  // meter.
  window.textpro_CollectCount = window.object_CollectReward->At<Text>("Image_CollectRewardItem/TextPro_CollectCount");
  window.object_CollectBox = window.object_CollectReward->At("GameObject_CollectBox");
  window.object_CollectRight = window.object_CollectReward->At("GameObject_CollectRight");
  window.textpro_CollectProgress = window.object_CollectReward->At<Text>("TextPro_CollectProgress");
  window.object_CollectLock = window.object_CollectReward->At("GameObject_CollectLock");
  window.btn_collectTip = window.object_CollectReward->At<Button>("Button_collectTip");
}

}  // namespace

void GameWindow::InitComponent() {
  const Node& content = GetNode().At("UIContent");

  tra_UpPart = content.At("Transform_UpPart");
  // Both helpers start from tra_UpPart, so it has to be found before them.
  FindTopBar(*this);
  FindGoldMeter(*this);
  tra_ExtendPart = content.At("Transform_ExtendPart");

  SteakBg = content.At("MiddlePart/SteakBg");
  textpro_SteakText = SteakBg->At<Text>("TextPro_SteakText");
  tra_TilePar = content.At("MiddlePart/Transform_TilePar");
  tra_CirclePos = content.At("MiddlePart/Transform_CirclePos");
  // Unlike the tile parent, this one is not under MiddlePart, yet UpdateTileParPos gives both the
  // same local position.
  tra_ClickPar = content.At("Transform_ClickPar");

  tra_BottomPart = content.At("Transform_BottomPart");
  tra_BottomPos = tra_BottomPart->At("Transform_BottomPos");
  tra_PropContent = tra_BottomPart->At("Transform_PropContent");
  object_PetRoot = tra_BottomPart->At("GameObject_PetRoot");
  object_LightRoot = content.At("GameObject_LightRoot");

  tra_advertisePart = content.At("Transform_advertisePart");
  tra_SheildClick = content.At("Transform_SheildClick");
  // Looked up from the window's own node instead of UIContent, so the offsets that AdaptScreen
  // sets on the content are not applied to it.
  tra_GuideRoot = GetNode().At("Transform_GuideRoot");
  btn_Test = content.At<Button>("Button_Test");
  object_Info = content.At("GameObject_Info");
  // These two nodes get no member, since all that happens to them here is being switched off.
  content.At("GameObject_linesInfo").SetActive(false);
  content.At("Button_TestLine").SetActive(false);
}

}  // namespace ZtGame
