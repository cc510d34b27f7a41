/*
 * Runs a level's window from its creation to its end. Creation finds the nodes, connects events
 * and managers and picks a strategy for the kind of level; after a short delay the page is built,
 * with the board first and the strategy's part after it. From then on the window reacts to events:
 * it passes progress and game over to the strategy and handles revive, restart and slot warnings
 * itself. The tile manager carries the state that these steps share, such as the scene data, the
 * result and the banner flag.
 */
#include "game/play/window/game_window.h"

#include "engine/ui/layout.h"
#include "framework/ads/ad_mgr.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/common/setting_dialog.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/lobby/icons/dialog_star_box_tip.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/board/tweener_game_manager.h"
#include "game/play/guides/game_guide_manager.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/props/prop_match_handle.h"
#include "game/play/props/prop_refresh_handle.h"
#include "game/play/props/prop_undo_handle.h"
#include "game/play/window/game_over_challenge.h"
#include "game/play/window/game_over_normal.h"
#include "game/play/window/game_quit_do_something.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr float kStartDelay = 0.08f;
constexpr float kButtonRest = 0.3f;
// From the start of a revive's shuffle until the tiles show their new faces.
constexpr float kReviveShieldTime = 1.5f;
constexpr int kUpperMargin = 110;
constexpr int kBannerHeight = 100;

// Places in the prop bar.
constexpr int kUndo = 0;
constexpr int kWand = 1;
constexpr int kDice = 2;

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// GameOverBase, and destroying the unique_ptr needs the complete type.
GameWindow::GameWindow() = default;
GameWindow::~GameWindow() = default;

// Each step reads what an earlier one left: InitManagers needs the nodes from InitComponent,
// CreateStrategy needs the scene data that InitManagers pulls, and AwakeInit needs the strategy.
// InitOtherPosY has to set int_upMove before the delayed call measures the board area with it.
void GameWindow::OnCreate() {
  InitComponent();
  RegisterEventListeners();
  InitManagers();
  CreateStrategy();
  gameQuitDoSomething = GetNode().GetOrAdd<GameQuitDoSomething>();
  btn_Test->GetNode().SetActive(false);
  InitOtherPosY();
  BindButtons();
  gameOverBase->AwakeInit();
  object_PetRoot->SetActive(false);
  DelayedCall(this, kStartDelay, [this] {
    // Measured before InitPage, so that slotPosY and tilePosMaxY are known when the tiles are
    // created.
    UpdateTileParPos(TileItemManager::kTileParStartY);
    InitPage();
  });
  GameAudioManager::Instance().ContinueMusic(GameSoundsLibMusic::bgm_game_hard);
}

void GameWindow::OnFirstFrame() { GameBuryingPointManager::Instance().OpenSoftware(); }

void GameWindow::OnTeardown() {
  UserBehaviorMgr::Instance().MTSendUserBehaviorInfo();
  // The listeners were added with this window as their target, so they must go before it does.
  ZtEventCenter::Instance().RemoveListeners(this);
  AdMgr::Instance().HideBanner(AdMobUnit::DefaultBanner);
  if (auto* tips = HandleTileTipManager::Existing()) tips->StopPropTipAnimation();
  gameOverBase.reset();
}

void GameWindow::RegisterEventListeners() {
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtEventType::E_NOTIFY_GAME_PROGRESS_UPDATE, this, &GameWindow::GameProgressHandle);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_TILEPARPOS_UPDATE, this, &GameWindow::UpdateTileParPos);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_GAMEOVER, this, &GameWindow::GameOver);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_BACKLIFE, this, &GameWindow::ReviveGame);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_RESTART, this, &GameWindow::ReStartGame);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_EFFECT, this, &GameWindow::PlayGameEffect);
}

void GameWindow::InitManagers() {
  tileManager = TileItemManager::Instance();
  tileManager->gameData = SceneDataTunnel::Instance().PullData<IGameSceneData>(EnumSceneName::GameScene);
  // The rest of the window reads gameData without a null check, so a missing record has to stop
  // the setup here.
  if (!tileManager->gameData) throw std::logic_error("the level scene was loaded without a record of its level");
  tileManager->SetTilePar(*tra_TilePar, *tra_ClickPar, *this);
  tileManager->startGameWinValue = tileManager->CalculateCurrentWinValue();
  // True as long as the preference is unset, and also for a level opened by the tutorial button,
  // even if the preference is set by then.
  tileManager->GuidePlay = !LocalPrefsHelper::GetBool(GameLocalPrefKeys::KEY_GAME_GUIDE_LEVEL1) ||
                           tileManager->gameData->FromWhere == SettingDialog::kFromTutorialButton;
  gameGuidemanager = GameGuidemanager::Instance();
  gameGuidemanager->InitManager(*this);
  GameEffectManager::Instance().InitManager(*tileManager, *tra_ClickPar);
}

// Challenge is the one type with a strategy of its own. Other levels get GameOverNormal, map level
// or not, but only map levels are announced through EnterNormal.
void GameWindow::CreateStrategy() {
  if (tileManager->gameData->GameType == TileGameType::Challenge) {
    gameOverBase = std::make_unique<GameOverChallenge>(*this, *tileManager);
    return;
  }
  if (tileManager->IsMapLevel()) GameBuryingPointManager::Instance().EnterNormal();
  gameOverBase = std::make_unique<GameOverNormal>(*this, *tileManager);
}

// With a banner, the upper part goes to y -100 and int_upMove becomes 110 + 100 = 210. Without
// one, the values are 0 and 110.
void GameWindow::InitOtherPosY() {
  tileManager->showBanner = AdExtention::CanShowBanner();
  if (tileManager->showBanner) AdExtention::ShowBannerAdInGame();
  tra_advertisePart->SetActive(tileManager->showBanner);
  const int banner = tileManager->showBanner ? kBannerHeight : 0;
  int_upMove = kUpperMargin + banner;
  ClassExtension::SetAnchoredY(tra_UpPart, static_cast<float>(-banner));
}

void GameWindow::BindButtons() {
  btn_Set->onClick.Connect(this, [this] {
    ClassExtension::Enable(btn_Set, kButtonRest);
    const bool isChallenge = tileManager->gameData->GameType == TileGameType::Challenge;
    PopupMgr::Instance().Open<SettingDialog>(
        {.SettingEntry = isChallenge ? EnumSettingEntry::InSideChallengeGame : EnumSettingEntry::InSideMapGame});
  });
  btn_Star->onClick.Connect(this, [this] {
    ClassExtension::Enable(btn_Star, kButtonRest);
    PopupMgr::Instance().Open<DialogStarBoxTip>();
  });
}

void GameWindow::UpdateTileParPos(float y) {
  tra_TilePar->SetLocalPosition({0, y});
  tra_ClickPar->SetLocalPosition({0, y});
  // Heights are taken in the tile parent's own space, so the parent has to be moved first;
  // measured earlier, they would be off by the shift.
  const auto heightOf = [this](const Node& node) { return tra_TilePar->ScreenToLocal(node.ScreenPosition()).y; };
  tileManager->slotPosY = heightOf(*tra_BottomPos) + gameOverBase->SlotMoveY();
  // If the banner placeholder lies at local height 900 and a banner is shown, the highest tiles
  // may reach 900 - 210 = 690.
  tileManager->tilePosMaxY = heightOf(*tra_advertisePart) - static_cast<float>(int_upMove);
}

Vec2 GameWindow::GetEighthGlobalPosition() const {
  // Callers get the zero vector as long as the slot bar has not been looked up.
  return tra_BottomPos ? tra_BottomPos->At("8").WorldPosition() : Vec2{0};
}

void GameWindow::AdaptScreen() {
  Node& content = GetNode().At("UIContent");
  // Only the upper offset changes. A safe area 80 units lower than the design height gives -80,
  // which pulls the top edge of the content down by 80.
  content.SetOffsets(content.OffsetMin(), {0, SafeArea().Size().y - kDesignSize.y});
}

void GameWindow::InitPage() {
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_AD_INNER_ADMOB_INTERSTITIAL_PRELOADED);
  if (tileManager->IsMapLevel()) GameMapDataManager::Instance().StartGameToRecord(tileManager->LevelId());
  ReportEntry();
  // A run counts as failed until another result is set. GameQuitDoSomething::BookLoss relies on
  // this to recognise a level that was left unfinished.
  tileManager->gameResult = GameResult::Failed;
  const bool hasBoard = CreateTile();
  bool_isSuccess = false;
  // Hidden before the strategy's InitPage runs, so that it starts from the same bar for every kind
  // of level.
  for (Node* part : {object_Level.Get(), object_NormalUp.Get(), object_FishUp.Get(), tra_Star.Get()}) {
    part->SetActive(false);
  }
  // Without a board only the settings button is left, by which the player can leave.
  tra_PropContent->SetActive(hasBoard);
  // The early return also skips the strategy's page, the shield timer and MTGameStart, so such a
  // level has been entered for telemetry but not started.
  if (!hasBoard) return tra_SheildClick->SetActive(false);

  gameOverBase->InitPage();
  SheildClickAction();
  // The delay is read after CreateTile has set the tiles moving, and its end is treated as the end
  // of their fall.
  DelayedCall(this, tileManager->tileMoveEndTime, [this] { HideSheildGameObject(); });
  const IGameSceneData& data = *tileManager->gameData;
  GameBuryingPointManager::Instance().MTGameStart(data.GameType, data.GameFeature, data.IntLevelId(),
                                                  tileManager->int_currentFillId);
}

void GameWindow::ReportEntry() {
  GameBuryingPointManager& telemetry = GameBuryingPointManager::Instance();
  // Starts as the type without a revive; ReviveGame switches it, so the value tells whether this
  // run has been revived.
  telemetry.gameOverMTType = tileManager->IsMapLevel() ? GameMTOperateType::GAME_OVER_RESULT_NORELIVE
                                                       : GameMTOperateType::CHALLENGE_GAME_OVER_RESULT_NORELIVE;
  telemetry.FBEnterGameLevel(tileManager->gameData->GameType, tileManager->LevelId());
  telemetry.SetGameDiffValue(DifficultyGrade::LowDiff);
  telemetry.GameStep(GameStepEnum::CreateLevel1Tile);
}

// The strategy adds its special tiles between the two board calls: after the ordinary tiles exist
// and before the fall begins. On false neither of the later steps has run.
bool GameWindow::CreateTile() {
  if (!tileManager->CreateTileItem()) return false;
  gameOverBase->CreateSpecailTileItem();
  tileManager->TileMove();
  return true;
}

void GameWindow::InitProp() {
  const IGameSceneData& data = *tileManager->gameData;
  tileManager->failedCount = 0;
  tileManager->timeOutCount = 0;
  // The quit handler gets copies, so a later change of int_currentFillId would not reach it
  // without another call.
  gameQuitDoSomething->IntLevelId = data.IntLevelId();
  gameQuitDoSomething->StringLevelId = data.LevelId();
  gameQuitDoSomething->FillId = tileManager->int_currentFillId;
  gameQuitDoSomething->gameType = data.GameType;
  gameQuitDoSomething->gameFeature = data.GameFeature;
  AdExtention::MarkFunnel(AdExtention::kReachedAdPage);

  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(data.IntLevelId());
  // A level that is not on the map, or that has no row in the table, counts as not solid.
  const bool isSolid = tileManager->IsMapLevel() && row && row->IsSolid > 0;
  // The order must match kUndo, kWand and kDice. The revive code casts the entries at kUndo and
  // kDice with static_cast, so a swapped entry would be used as the wrong class without any error.
  propList = {tra_PropContent->Child(kUndo).GetOrAdd<PropUndoHandle>(),
              tra_PropContent->Child(kWand).GetOrAdd<PropMatchHandle>(),
              tra_PropContent->Child(kDice).GetOrAdd<PropReFreshHandle>()};
  for (const Ref<PropBase>& prop : propList) prop->InitProp(*this, isSolid);
}

void GameWindow::SheildClickAction() {
  // Where no guide is due the shield is down from the start, and the later HideSheildGameObject
  // changes nothing about it.
  tra_SheildClick->SetActive(tileManager->IsMapLevel() && gameGuidemanager->DueTask());
}

void GameWindow::HideSheildGameObject() {
  HandleTileTipManager& tips = HandleTileTipManager::Instance();
  tips.TimerFunction();
  if (!tileManager->gameStarInfo.IsDoubleStar) tips.StarTipAppear();
  tra_SheildClick->SetActive(false);
  // The guide is not awaited, so the event below can go out while the guide is still running.
  gameGuidemanager->CreateTileCompleteGuide().Forget();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_TILES_FALL_OVER);
}

void GameWindow::GameProgressHandle() { gameOverBase->GameProgressHandle(); }

// The end comes in two stages: GameFished at once, and the strategy's GameOver when the ad call
// reports back. The callback ignores its flag, so the second stage follows whatever the ad's
// outcome was.
void GameWindow::GameOver(GameResult result) {
  gameOverBase->GameFished(result);
  HandleTileTipManager::Instance().StopPropTipAnimation();
  AdExtention::ShowInterstitialAdInGame(AdInterstitialShowScenes::GameOver, "game_over", this,
                                        [this, result](bool) { gameOverBase->GameOver(result); });
}

void GameWindow::ReviveGame() {
  // The run is open again, so quitting from here on can be booked as a loss although a result was
  // booked before.
  gameQuitDoSomething->isResultBooked = false;
  // Counts the revive as a click, so that time measured from the last click leaves out the wait
  // before it.
  tileManager->lastClickTime = platform::Now();
  tra_SheildClick->SetActive(true);
  GameAudioManager& audio = GameAudioManager::Instance();
  audio.PlaySound(GameSoundsLibSounds::game_continue_success);
  // The shuffle hangs on the undo's callback and so follows the return of the tiles, while the
  // statistics, telemetry and music below do not wait for it.
  static_cast<PropUndoHandle&>(*propList[kUndo]).ReviveGame(*tileManager, PropUndoHandle::kReviveTiles, [this] {
    ShuffleAfterRevive();
  });
  if (tileManager->IsMapLevel()) GameBattlePersistentDataHelper::Instance().UpdateReliveGame();
  GameBuryingPointManager::Instance().gameOverMTType = tileManager->IsMapLevel()
                                                           ? GameMTOperateType::GAME_OVER_RESULT_RELIVE
                                                           : GameMTOperateType::CHALLENGE_GAME_OVER_RESULT_RELIVE;
  audio.ContinueMusic(GameSoundsLibMusic::bgm_game_hard);
}

void GameWindow::ShuffleAfterRevive() {
  static_cast<PropReFreshHandle&>(*propList[kDice]).HandleDice(*tileManager);
  // Cleared only now, so the game still counts as over while the tiles are on their way back.
  tileManager->bool_isGameOver = false;
  tra_SheildClick->SetActive(true);
  DelayedCall(this, kReviveShieldTime, [this] {
    tra_SheildClick->SetActive(false);
    static_cast<PropUndoHandle&>(*propList[kUndo]).UoDoCallBack();
  });
}

// Restarting means loading the scene anew from the same record, with only its FromWhere changed.
void GameWindow::ReStartGame() {
  IGameSceneData& data = *tileManager->gameData;
  data.FromWhere = "game_setting";
  if (const auto* challenge = dynamic_cast<ToChallengeGameSceneData*>(&data)) {
    GoToScene::ToChallengeGameScene(*challenge);
  } else {
    // The cast is to a reference, so a record of some third type throws std::bad_cast here instead
    // of passing on a null pointer.
    GoToScene::ToGameScene(dynamic_cast<ToGameSceneData&>(data));
  }
}

// Types other than these two are ignored here.
void GameWindow::PlayGameEffect(int type) {
  if (type == kStartSlotWarning) TweenerGameManager::Instance().SlotScaleAnimation(*tra_BottomPos);
  if (type == kEndSlotWarning) TweenerGameManager::Instance().ResetSlotScale(*tra_BottomPos);
}

}  // namespace ZtGame
