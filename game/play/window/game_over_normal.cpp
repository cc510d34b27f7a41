/*
 * Runs the start and end of a level on the map. InitPage sets the header and fixes how many stars
 * a win will bring; GameFished books the result, the streaks and those stars; GameOver then shows
 * the result. They share tileManager->gameStarInfo, so HandleStar must have run before
 * BookFrontierWin pays out. Stars and streaks belong to the frontier, the level that equals the
 * player's current one, and a replay of an older level leaves them alone.
 */
#include "game/play/window/game_over_normal.h"

#include "engine/core/random.h"
#include "engine/templates/templates.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_vibrator_manager.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/event_payloads.h"
#include "game/data/ids/asset_names.h"
#include "game/data/ids/const.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/result/dialog_game_save_fish_win.h"
#include "game/dialogs/result/dialog_new_game_win.h"
#include "game/dialogs/result/double_star.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/save_fish_features.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/window/game_quit_do_something.h"
#include "game/play/window/game_window.h"
#include "game/play/window/win_streaks.h"

namespace ZtGame {
namespace {

constexpr char kDoubleStarTemplate[] = "DoubleStarFly";
// The share of players, in per cent, that a hard level's banner names as passing it at once.
constexpr float kLeastPassRate = 1;
constexpr float kMostPassRate = 8;
// The chest grows from this scale in its show.
constexpr float kChestStartScale = 0.001f;

const GameCommonConfig& Tuning() { return GameCommonConfigMgr::Instance().GameCommonConfig(); }

}  // namespace

GameOverNormal::GameOverNormal(GameWindow& window, TileItemManager& tileItemManager)
    : GameOverBase(window, tileItemManager) {
  if (auto fish = MakeSaveFishFeature(*tileManager->gameData)) AddFeature(std::move(fish));
}

// Null if the map has no row for the level; GameFished allows for that.
const MapGameLevelConfig* GameOverNormal::Row() const {
  return GameMapDataManager::Instance().GetMapGameLevelConfig(tileManager->LevelId());
}

bool GameOverNormal::IsFrontier() const { return tileManager->LevelId() == UserCacheMgr::Instance().GetCurrentLevel(); }

void GameOverNormal::InitPage() {
  gameWindow->object_Level->SetActive(true);
  gameWindow->InitProp();
  gameWindow->textpro_Level->SetKey(IsHard() ? "hard" : "level");
  gameWindow->textpro_Level_No->SetText(tileManager->gameData->LevelId());
  HandleStar();
  // The features come last and add to the finished page. Their answers are ignored, so none can
  // replace it as in a challenge level.
  for (const auto& feature : _features) feature->InitPage();
}

void GameOverNormal::HandleStar() {
  GameStarInfo& stars = tileManager->gameStarInfo;
  stars.IsHaveStar = IsFrontier();
  gameWindow->tra_Star->SetActive(stars.IsHaveStar);
  if (!stars.IsHaveStar) return;

  const UserCacheMgr& cache = UserCacheMgr::Instance();
  const int level = tileManager->LevelId();
  const int plays = cache.GetPlayingTimeWithLevelId(level);
  // A first play earns the streak plus one, up to the limit: a streak of 2 gives 3 stars if the
  // limit allows. From the second play on it is one star.
  stars.StarCount = plays > 1 ? 1 : std::min(cache.StarWinStreak() + 1, Tuning().StarWinStreakMax);
  if (GameMapDataManager::Instance().IsDoubleBlueStar(level).State == DoubleStarState::Open) {
    stars.IsDoubleStar = true;
    stars.DoubleStarCount = 2 * stars.StarCount;
  }
  // The single count is shown first, even when the stars are doubled; FlyDoubleStar replaces it
  // later.
  ShowStarCount(stars.StarCount);
  gameWindow->textpro_StarCount->GetNode().SetActive(true);
  gameWindow->textpro_SteakText->GetNode().SetActive(true);
  gameWindow->textpro_SteakText->SetText(StreakText(plays));
  if (stars.IsDoubleStar) FlyDoubleStar();
}

// A first play names the streak if there is one. Otherwise the text names the attempt, at least 1,
// even if no play has been recorded yet. A hard level puts the pass rate above this text on the
// first play alone.
std::string GameOverNormal::StreakText(int plays) const {
  const int streak = UserCacheMgr::Instance().StarWinStreak();
  std::string text = plays <= 1 && streak > 0
                         ? Localize("star_winstreak", {TextArgument::Named("win", streak)})
                         : Localize("level_attempt", {TextArgument::Named("attemp", std::max(plays, 1))});
  if (plays > 1 || !IsHard()) return text;
  // Drawn at random on each call and cut to one decimal, so 4.237 reads 4.2.
  const std::string percent = fmt::format("{:.1f}", Random::Range(kLeastPassRate, kMostPassRate));
  return Localize("level_solid_pass_tip", {TextArgument::Named("percent", percent)}) + "\n" + text;
}

void GameOverNormal::ShowStarCount(int count) { gameWindow->textpro_StarCount->SetText(fmt::format("x{}", count)); }

void GameOverNormal::FlyDoubleStar() {
  HandleTileTipManager::Instance().Reset();
  const bool canFly = HasTemplate(kDoubleStarTemplate);
  // The background is hidden while the badge flies and comes back on arrival. Without the template
  // there is no flight, so it stays visible and the final count appears at once.
  gameWindow->SteakBg->SetActive(!canFly);
  if (!canFly) return ShowStarCount(tileManager->gameStarInfo.FinalStarCount());

  Node& badge = Instantiate(kDoubleStarTemplate, gameWindow->GetNode());
  badge.SetLocalPosition(Vec2{0});
  const auto arrive = [this, badge = Ref<Node>(badge)] {
    badge->Destroy();
    // Set before the test below, so the count is right even when the tip is no longer to be shown.
    ShowStarCount(tileManager->gameStarInfo.FinalStarCount());
    HandleTileTipManager& tips = HandleTileTipManager::Instance();
    if (tips.IsStarTipDisapplear()) return;
    gameWindow->SteakBg->SetActive(true);
    tips.StarTipAppear();
  };
  badge.GetOrAdd<DoubleStarBufferFlyToStarAnimation>().FlyToDestination(
      gameWindow->tra_Star->At("Star1").WorldPosition(), arrive);
}

// Books the result before anything is shown. A result that is neither a win nor a fail is still
// reported and weighed like a fail, but the map is told nothing.
void GameOverNormal::GameFished(GameResult result) {
  const bool won = result == GameResult::Success;
  UserGameInfoMgr::Instance().MTSendUserGameInfo(won ? UserGameInfoMgr::kWon : UserGameInfoMgr::kLost);
  UserBehaviorMgr::Instance().GameResult(won);
  for (const auto& feature : _features) feature->GameFished();
  ReportResult(result);

  GameMapDataManager& map = GameMapDataManager::Instance();
  if (won) {
    tileManager->gameResult = GameResult::Success;
    // Asked before LevelPassed, because IsFrontier compares with the player's current level and
    // recording the win could move that on.
    if (IsFrontier()) BookFrontierWin();
    map.LevelPassed(tileManager->LevelId());
  } else if (result == GameResult::Failed) {
    map.LevelFailed(tileManager->LevelId());
  }
  if (const MapGameLevelConfig* row = Row()) {
    InterstitialAdBusinessData::Instance().AddWeight(won ? row->AdScoreOnPass : row->AdScoreOnFailed);
  }
}

void GameOverNormal::ReportResult(GameResult result) {
  const IGameSceneData& data = *tileManager->gameData;
  const bool won = result == GameResult::Success;
  GameBuryingPointManager& telemetry = GameBuryingPointManager::Instance();
  // OpenFailDialog raises failedCount in the later GameOver step, so a run's first fail is
  // reported with 0.
  telemetry.FBGameOver(result, data.IntLevelId(), tileManager->failedCount);
  telemetry.MTFirstGameResultDo(data.GameType, data.GameFeature, data.IntLevelId(), /*isQuit=*/false, won,
                                tileManager->int_currentFillId);
  telemetry.MTUserInDangerous(data.IntLevelId(), won);
}

// Books what a win on the frontier is worth: first the win streaks, then the star streak, then the
// stars.
void GameOverNormal::BookFrontierWin() {
  UserCacheMgr& cache = UserCacheMgr::Instance();
  FrontierWin win{.level = tileManager->LevelId(), .fails = tileManager->failedCount};
  win.plays = cache.GetPlayingTimeWithLevelId(win.level);
  // Adds up the uses of all props: two of one kind and one of another make 3.
  for (const auto& [goodsId, uses] : tileManager->propUseCount) win.propsUsed += uses;
  WinStreaks::Load().After(win, Tuning()).Store();

  // A win on the first play lengthens the star streak; a win after several plays ends it. The
  // stars for this win were fixed in HandleStar, so this change does not alter them.
  win.plays > 1 ? cache.StarWinStreakReset(/*isFailed=*/false) : cache.StarWinStreakAdd();
  GameStarInfo& stars = tileManager->gameStarInfo;
  // The counts before and after are both kept, so the old one has to be read before the stars are
  // added.
  stars.PreviousOwnStar = cache.CurrentStarCount();
  cache.AddUserStarCount(stars.FinalStarCount());
  stars.AfterUpdateOwnStar = cache.CurrentStarCount();
  cache.AddLevelCountForStar();
}

void GameOverNormal::GameOver(GameResult result) {
  // A feature that shows its own result skips everything below, including the saved result and the
  // booked flag.
  if (FeatureTakes(&IFeatures::GameOver, result)) return;
  GameBattlePersistentDataHelper::Instance().UpdateGameResult(tileManager->LevelId(), result == GameResult::Success,
                                                              tileManager->CalculateTotalProgress());
  gameWindow->gameQuitDoSomething->isResultBooked = true;
  GameAudioManager::Instance().StopMusic(GameSoundsLibMusic::bgm_game_hard, /*isMainMusic=*/true);
  if (result == GameResult::Success) {
    HandleGameWin().Forget();
    GameVibratorManager::Instance().OnVibrateForGameSuccess();
  } else if (result == GameResult::Failed && OpenFailDialog(TileGameType::Normal)) {
    GameVibratorManager::Instance().OnVibrateForGameFail();
  }
}

// A level reward takes one of two ways. An ordinary level hands it to the win dialog as a
// follow-up step; a fish level shows it in a dialog of its own beforehand, from a certain level
// on. Without a reward the win dialog opens directly.
Task<> GameOverNormal::HandleGameWin() {
  const int level = tileManager->LevelId();
  GameMapDataManager& map = GameMapDataManager::Instance();
  DialogNewGameWinData data;
  if (map.CanTakeLevelReward(level)) {
    if (tileManager->gameData->GameFeature != EnumGameFeature::SaveFish) {
      const std::vector<RewardItemCfg> rewards = map.GetLevelReward(level);
      GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::ChestBox);
      data.isReward = true;
      // The step may run after this object is gone, so it holds a Ref and tests it, and keeps its
      // own copy of the rewards. With the object gone it yields an empty task.
      data.afterFunction = [self = Ref<GameOverNormal>(this), rewards] {
        return self ? self->GoToLobby(rewards) : Task<>();
      };
    } else if (level >= Tuning().SaveFishWinUnlockLevel) {
      // Needs a config row for the level, since Row() is used here without a test.
      co_await PopupMgr::Instance().WaitOpen<DialogGameSaveFishWin>({.rewardList = Row()->Rewards});
    }
  }
  // Hidden after the wait above, so the pet and the props stay in place while the fish dialog is
  // up.
  gameWindow->object_PetRoot->SetActive(false);
  gameWindow->tra_PropContent->SetActive(false);
  gameWindow->textpro_SteakText->GetNode().SetActive(false);
  PopupMgr::Instance().Open<DialogNewGameWin>(std::move(data));
}

// Sets up the chest for the show in the lobby. The scene and the chest are registered by name
// before the animation starts, so that they can be looked up during it.
Task<> GameOverNormal::GoToLobby(std::vector<RewardItemCfg> rewards) {
  TransformAssetManager& nodes = TransformAssetManager::Instance();
  nodes.SetTransform(EnumTransformName::CurrentScene, gameWindow->GetNode());
  // Lives in the coroutine until the awaited animation has ended, so a reference to it stays valid
  // for that time.
  const EventDataCollectionUserAsset show{.LevelRewards = std::move(rewards),
                                          .CollectionData = {{Const::LEVEL_FAKE_CHEST, 1}}};
  Node& chest = Instantiate(Common::TREASURECHEST, *nodes.GetTransform(EnumTransformName::AnimationLayer));
  nodes.SetTransform(Common::TREASURECHEST, chest);
  chest.SetScale(kChestStartScale);
  chest.SetLocalPosition(Vec2{0});
  co_await AnimationMoboManager::Instance().OnCollectionGoodsFromEvent(show);
}

}  // namespace ZtGame
