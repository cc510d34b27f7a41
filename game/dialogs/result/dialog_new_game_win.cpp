/*
 * Shows a won level and leads on to the next one or back to the map. Creation fills in the labels
 * and raises a click blocker; Present then chooses the next button, plays the stars and lowers the
 * blocker, starting the reward show if one was passed. What comes next is asked of
 * GameMapDataManager both when the buttons are shown and again at the press, so a skipped
 * brain-training game must be marked as passed before NextGame asks.
 */
#include "game/dialogs/result/dialog_new_game_win.h"

#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/components/zt_custom_button.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/dialogs/result/new_game_win_star_animation.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"

namespace ZtGame {
namespace {

// This level's win is a step of the funnel by itself, before any button is pressed.
constexpr int kFunnelLevel = 5;
// The reward show has put up its own blocker by then.
constexpr float kHandOverTime = 0.2f;
// On screens at least twice as high as wide, the fireworks rise by what exceeds this ratio.
constexpr float kFireworksRatio = 1.7777778f - 0.1388889f;

void GoToMap() {
  ToLobbySceneData lobby;
  lobby.IsGameSuccess = true;
  GoToScene::ToLobbyLevelScene(std::move(lobby));
}

}  // namespace

void DialogNewGameWin::OnCreate() {
  Popup4Base::OnCreate();
  itemManager = TileItemManager::Instance();
  levelId = itemManager->LevelId();
  dialogTrans = GetNode().At("Canvas/Star");
  Node& buttonRoot = dialogTrans->At("ButtonRoot");
  buttonsTransform = buttonRoot.At("Buttons");
  buttonRoot.At<Button>("GoToMap").onClick.Connect(this, &DialogNewGameWin::OnMapClick);

  TransformAssetManager& nodes = TransformAssetManager::Instance();
  nodes.SetTransform(EnumTransformName::GameStartButton, buttonRoot);
  nodes.SetTransform(EnumTransformName::BlueStarBar, dialogTrans->At("StarProgress/RewardRoot/Star"));
  dialogTrans->At<Text>("Title").SetKey("level_num", {levelId});
  ShowChapterProgress();
  if (levelId == kFunnelLevel) GameBuryingPointManager::Instance().FBLevelWinClick(levelId);
  tra_lockClick = GetNode().At("Canvas/LockClick");
  tra_lockClick->SetActive(true);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::fan_open);
}

void DialogNewGameWin::OnFirstFrame() {
  const Vec2 screen = GetNode().Size();
  // The ratio is rounded down, so a screen 2.17 times as high as wide counts as 2 and lifts the
  // fireworks by about 0.36 of the design width.
  const float ratio = std::floor(screen.y / screen.x);
  if (ratio < 2) return;
  dialogTrans->At("Fireworks2/Fireworks003").SetLocalPosition({0, (ratio - kFireworksRatio) * kDesignSize.x});
}

void DialogNewGameWin::ShowChapterProgress() {
  const MapChapterConfig* chapter = GameMapDataManager::Instance().GetMapChapterConfig(levelId);
  // The label keeps its present text when the level belongs to no chapter.
  if (!chapter) return;
  // Level 13 of a chapter that runs from 11 to 20 gives 3/10.
  const std::string place =
      fmt::format("{}/{}", levelId - chapter->StartLevel + 1, chapter->EndLevel - chapter->StartLevel + 1);
  dialogTrans->At<Text>("smallBg/levelTex").SetKey("level_num", {place});
}

void DialogNewGameWin::SetPopupData(const IPopupData& data) {
  Popup4Base::SetPopupData(data);
  // Data of another type is accepted and treated as a win with nothing to follow.
  const auto* win = data.Find<DialogNewGameWinData>();
  // The task outlives this call, so Present takes its data by value.
  Present(win ? *win : DialogNewGameWinData{}).Forget();
}

Task<> DialogNewGameWin::Present(DialogNewGameWinData data) {
  const GameStarInfo& stars = itemManager->gameStarInfo;
  const DoubleStarStatus doubleStar = GameMapDataManager::Instance().IsDoubleBlueStar(levelId);
  const bool opensChest = stars.AfterUpdateOwnStar >= UserCacheMgr::Instance().GetStarBoxNeedCount();
  // If neither a chest, a running double star nor a reward show is due, the player may leave while
  // the stars still play. Otherwise the blocker stays until they have finished.
  if (!opensChest && doubleStar.State != DoubleStarState::Open && !data.isReward) tra_lockClick->SetActive(false);
  dialogTrans->At("doubleStarTip").SetActive(false);
  ShowNextButtons(doubleStar);

  auto& starBlock = dialogTrans->GetOrAdd<NewGameWinStarAnimation>();
  starBlock.InitStart(stars, levelId);
  co_await WaitUntil([&starBlock] { return starBlock.IsAnimationFinish; }, starBlock);

  TransformAssetManager::Instance().ClearTransform(EnumTransformName::DoubleStar);
  ShowDoubleStarTip(doubleStar);
  // With no show to start, the blocker comes down at once.
  if (!data.afterFunction) co_return tra_lockClick->SetActive(false);
  DelayedCall(this, kHandOverTime, [this] { tra_lockClick->SetActive(false); });
  data.afterFunction().Forget();
}

void DialogNewGameWin::ShowNextButtons(const DoubleStarStatus& doubleStar) {
  // Everything is hidden first, since the choice below turns on just one next button, in its small
  // form when the brain-training button stands beside it.
  for (Node* button : buttonsTransform->Children()) button->SetActive(false);
  const bool offersBrain =
      GameMapDataManager::Instance().GetNextGameLevelData().GameType == EnumGameFeature::BrainTrain;
  if (offersBrain) {
    Node& brain = buttonsTransform->At("brainModeButton");
    brain.SetActive(true);
    // This button plays the brain-training game, whereas the next button skips it.
    brain.GetOrAdd<ZtCustomButton>().onClick.Connect(this, &DialogNewGameWin::OnTouchPlayBrainNextClick);
  }
  if (doubleStar.State != DoubleStarState::Open) {
    Node& next = buttonsTransform->At(offersBrain ? "NextButtonSmall" : "NextButton");
    return PrepareNextButton(next, next.Require<Image>(), "common_button_hardpurple001");
  }
  Node& holder = buttonsTransform->At(offersBrain ? "DoubleSmallNode" : "DoubleNode");
  holder.SetActive(true);
  Node& next = holder.At("DoubleLevel");
  // While the double star is open, Value feeds the countdown; while it is waiting,
  // ShowDoubleStarTip prints it in the tip.
  next.At("TimeTb/TextPro").GetOrAdd<CountDownTimer>().UpdateTime(doubleStar.Value);
  PrepareNextButton(next, next.At<Image>("Button"), "Common_DoubleButton_Red");
}

void DialogNewGameWin::PrepareNextButton(Node& button, Image& face, std::string_view hardSprite) {
  button.SetActive(true);
  Signal<>& onClick = button.GetOrAdd<ZtCustomButton>().onClick;
  // Drops handlers from an earlier setup, so that one press runs the skip once.
  onClick.Clear();
  onClick.Connect(this, &DialogNewGameWin::OnSkipAndNextClick);

  const MapGameLevelConfig* next = GameMapDataManager::Instance().GetMapGameLevelConfig(levelId + 1);
  // Past the last level there is no config, and the button keeps its normal look.
  const bool isHard = next && next->IsSolid > 0;
  Text& label = button.At<Text>("TextPro");
  label.SetKey(isHard ? "button_next_green_hard" : "button_next_green");
  button.At("draghead").SetActive(isHard);
  button.At("dragtail").SetActive(isHard);
  if (!isHard) return;
  face.SetSprite(hardSprite);
  // On the plain button the face is the button's own image, on the double one it is a child; that
  // difference picks the label style to match the sprite.
  label.SetStyle(&face.GetNode() == &button ? "button_purple" : "button_red");
}

void DialogNewGameWin::ShowDoubleStarTip(const DoubleStarStatus& doubleStar) {
  if (!FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::DoubleBlueStar)) return;
  if (doubleStar.State != DoubleStarState::Waiting || doubleStar.Value <= 0) return;
  Node& tip = dialogTrans->At("doubleStarTip");
  tip.At<Text>("text").SetKey("double_star_tip", {doubleStar.Value});
  // The tip shows only when this win brought a star.
  tip.SetActive(itemManager->gameStarInfo.IsHaveStar);
}

void DialogNewGameWin::OnMapClick() {
  if (IsClosing()) return;
  GameBuryingPointManager::Instance().FBLevelWinClick(levelId);
  GoToMap();
  Close();
}

void DialogNewGameWin::OnSkipAndNextClick() {
  if (IsClosing()) return;
  GameMapDataManager& map = GameMapDataManager::Instance();
  // Skipping marks the brain-training game as passed and finished before OnNextClick, because
  // NextGame reads the next level from the map afresh.
  if (const MapLevelData next = map.GetNextGameLevelData(); next.GameType == EnumGameFeature::BrainTrain) {
    LogEventHelper::LogEvent(fmt::format("brain_level_{}_nextskip", next.LevelId));
    map.LevelPassed(next.LevelId);
    UserCacheMgr::Instance().SetBrainTrainLevelStatus(next.LevelId, PLAYING_FINISHED);
  }
  OnNextClick();
}

void DialogNewGameWin::OnNextClick() {
  if (IsClosing()) return;
  NextGame();
  Close();
}

void DialogNewGameWin::NextGame() {
  GameMapDataManager& map = GameMapDataManager::Instance();
  const MapLevelData next = map.GetNextGameLevelData();
  // A next level without a config, as after the last one, leads back to the map.
  if (!map.GetMapGameLevelConfig(next.LevelId)) return GoToMap();

  GameBuryingPointManager& telemetry = GameBuryingPointManager::Instance();
  // Set before the scene change, so the reason is in place when the level is entered.
  telemetry.SetGameEnterReason(EnumEntryGameLevel::NextBtnOnPassDialog);
  if (next.GameType != EnumGameFeature::BrainTrain) telemetry.FBLevelWinClick(next.LevelId);
  GoToScene::ToLevel(next.LevelId, next.GameType);
}

void DialogNewGameWin::Describe(Fields& fields) {
  Popup4Base::Describe(fields);
  fields.Method("OnNextClick", this, &DialogNewGameWin::OnNextClick);
}

// Both references are empty until the first frame, so they must not be used earlier.
void GotStarAnimationOnGameWinDialog::OnFirstFrame() {
  textNo = GetNode().At("StarProgress/RewardRoot/textNo");
  starProgress = GetNode().At("StarProgress/RewardRoot/starProgress");
}

}  // namespace ZtGame
