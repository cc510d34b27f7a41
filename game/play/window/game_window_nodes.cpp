#include "game/data/transform_asset_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {

void GameWindow::InitComponent() {
  const Node& content = GetNode().At("UIContent");

  tra_UpPart = content.At("Transform_UpPart");
  btn_Set = tra_UpPart->At<Button>("Button_Set");
  object_Level = tra_UpPart->At("GameObject_Level");
  textpro_Level = object_Level->At<Text>("TextPro_Level");
  textpro_Level_No = object_Level->At<Text>("TextPro_Level_No");
  tra_Star = tra_UpPart->At("Transform_Star");
  btn_Star = tra_Star->At<Button>("Button_Star");
  textpro_StarCount = tra_Star->At<Text>("TextPro_StarCount");
  TransformAssetManager::Instance().SetTransform(kStarCounterName, tra_Star);

  object_NormalUp = tra_UpPart->At("GameObject_NormalUp");
  object_CollectReward = object_NormalUp->At("GameObject_CollectReward");
  ima_CollectProgress = object_CollectReward->At<Image>("Image_CollectProgress");
  tra_CollectGold = object_CollectReward->At("Transform_CollectGold");
  ima_CollectRewardItem = object_CollectReward->At<Image>("Image_CollectRewardItem");
  textpro_CollectCount = object_CollectReward->At<Text>("Image_CollectRewardItem/TextPro_CollectCount");
  object_CollectBox = object_CollectReward->At("GameObject_CollectBox");
  object_CollectRight = object_CollectReward->At("GameObject_CollectRight");
  textpro_CollectProgress = object_CollectReward->At<Text>("TextPro_CollectProgress");
  object_CollectLock = object_CollectReward->At("GameObject_CollectLock");
  btn_collectTip = object_CollectReward->At<Button>("Button_collectTip");

  tra_ExtendPart = content.At("Transform_ExtendPart");
  object_FishUp = tra_UpPart->At("GameObject_FishUp");
  ima_FishIcon = object_FishUp->At<Image>("Image_FishIcon");
  textpro_FishCount = object_FishUp->At<Text>("TextPro_FishCount");

  SteakBg = content.At("MiddlePart/SteakBg");
  textpro_SteakText = SteakBg->At<Text>("TextPro_SteakText");
  tra_TilePar = content.At("MiddlePart/Transform_TilePar");
  tra_CirclePos = content.At("MiddlePart/Transform_CirclePos");
  tra_ClickPar = content.At("Transform_ClickPar");

  tra_BottomPart = content.At("Transform_BottomPart");
  tra_BottomPos = tra_BottomPart->At("Transform_BottomPos");
  tra_PropContent = tra_BottomPart->At("Transform_PropContent");
  object_PetRoot = tra_BottomPart->At("GameObject_PetRoot");
  object_LightRoot = content.At("GameObject_LightRoot");

  tra_advertisePart = content.At("Transform_advertisePart");
  tra_SheildClick = content.At("Transform_SheildClick");
  tra_GuideRoot = GetNode().At("Transform_GuideRoot");
  btn_Test = content.At<Button>("Button_Test");
  object_Info = content.At("GameObject_Info");
  content.At("GameObject_linesInfo").SetActive(false);
  content.At("Button_TestLine").SetActive(false);
}

}  // namespace ZtGame
