/*
 * Chooses between the normal play button and the double-star one, dresses it for the level and
 * binds its click. `Show` reads the double-star state and switches both nodes, so one of them is
 * active at a time; `Hide` turns both off. A tap records why the level is entered and then posts
 * the event that asks for it.
 */
#include "game/lobby/home/start_buttons.h"

#include "engine/draw/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/lobby_ui.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame {
namespace {

bool IsHard(int levelId) {
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(levelId);
  // A level without a config row counts as not hard.
  return row && row->IsSolid > 0;
}

void ShowDragons(const Node& button, bool shown) {
  ShowChild(button, "DragonLeft", shown);
  ShowChild(button, "DragonRight", shown);
}

void ShowLevel(Text& label, int levelId, bool hard) {
  const std::string level = Localize("level_num", {levelId});
  label.SetText(hard ? level + "<line-height=80%><br>" + Localize("hard") : level);
}

void MakeStartButton(Node& button, Action action) {
  // The button itself owns the handler, because `StartButtons` is a plain struct and no component
  // that could own one.
  BindClick(button, button, std::move(action));
  // Whichever button was set up last is the one registered as the start button, so other code
  // finds the form now on show.
  TransformAssetManager::Instance().SetTransform(EnumTransformName::GameStartButton, button);
}

}  // namespace

void StartButtons::Describe(Fields& fields) {
  fields("BtnStart", BtnStart);
  fields("DoubleStarNode", DoubleStarNode);
}

void StartButtons::Show(int levelId, Action onDoubleStarOver) const {
  const DoubleStarStatus doubleStar = GameMapDataManager::Instance().IsDoubleBlueStar(levelId);
  const bool isDouble = doubleStar.State == DoubleStarState::Open;
  BtnStart->SetActive(!isDouble);
  DoubleStarNode->SetActive(isDouble);
  // Outside an open window no timer is touched, and `onDoubleStarOver` is dropped without being
  // called.
  if (!isDouble) return InitNextNormalButton(levelId, *BtnStart, EnterCurrentLevel);

  Node& button = DoubleStarNode->At("DoubleLevel");
  InitNextNormalButtonOnDoubleNode(levelId, button, EnterCurrentLevel);
  CountDownTimer& timer = button.At("TimeTb/TextPro").GetOrAdd<CountDownTimer>();
  // The callback goes in before the time is set, so the countdown does not run without it.
  timer.TimeOutCallback = std::move(onDoubleStarOver);
  timer.UpdateTime(doubleStar.Value);
}

void StartButtons::Hide() const {
  BtnStart->SetActive(false);
  DoubleStarNode->SetActive(false);
}

void StartButtons::InitNextNormalButton(int levelId, Node& button, Action action) const {
  const bool hard = IsHard(levelId);
  Text& label = BtnStart->At<Text>("text");
  ShowLevel(label, levelId, hard);
  label.SetStyle(hard ? "button_purple" : "button_green");
  BtnStart->Require<Image>().SetSprite(hard ? "common_button_hardpurple001" : "Common_Button_BigGreen");
  ShowDragons(*BtnStart, hard);
  MakeStartButton(button, std::move(action));
}

void StartButtons::InitNextNormalButtonOnDoubleNode(int levelId, Node& button, Action action) const {
  const bool hard = IsHard(levelId + 1);
  Text& label = button.At<Text>("TextPro");
  ShowLevel(label, levelId, hard);
  if (hard) {
    label.SetStyle("button_red");
    button.At<Image>("Button").SetSprite("Common_DoubleButton_Red");
    button.SetActive(true);
  }
  ShowDragons(button, hard);
  MakeStartButton(button, std::move(action));
}

void EnterCurrentLevel() {
  // The reason is stored before the event is posted, so it is already there for whoever handles
  // the event.
  GameBuryingPointManager::Instance().SetGameEnterReason(EnumEntryGameLevel::LevelButton);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_ENTER_NORMAL_GAME_LEVEL);
}

}  // namespace ZtGame
