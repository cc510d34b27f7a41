/*
 * Connects the data managers to the life of the app. OnFirstFrame subscribes to the events and
 * then initialises the managers; the handlers turn level requests into scene changes, count an
 * abandoned level as lost and keep the fetched unlock level. A scene change, a pause and the
 * teardown share SavePlayerState, so what it saves is the same at all three. Reminders are started
 * from here too, once the player has finished enough levels.
 */
#include "game/app/nodes/other_alive_node.h"

#include "engine/scene/node.h"
#include "framework/config/remote_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/network/assist_client.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "game/app/nodes/local_notification_manager.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

constexpr int kLastLevelWithoutReminder = 20;

// Both kinds of level entry pass through here, so that the click is reported along with building
// the record.
ToGameSceneData LevelEntry(int level, EnumGameFeature feature) {
  GameBuryingPointManager::Instance().FBButtonClickLevel(level);
  return GoToScene::LevelRecord(level, feature);
}

// The level comes from the map data, not from the event. If it has no configuration row, the
// request is dropped.
void EnterNormalGameLevel() {
  const int level = GameMapDataManager::Instance().GetCurrentPlayingLevel();
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(level);
  if (!row) return;
  ToGameSceneData data = LevelEntry(level, static_cast<EnumGameFeature>(row->GameType));
  // Only a normal level takes the battle pet along; a brain-training record keeps PetId 0.
  data.PetId = PetDataManager::Instance().GetBattlePetId();
  GoToScene::ToGameScene(std::move(data));
}

void EnterBrainTrainLevel(int level) { GoToScene::ToBrainGameScene(LevelEntry(level, EnumGameFeature::BrainTrain)); }

// Leaving a level that was not won counts as losing it; after a win the current level has moved on.
void QuitGameLevel(int level) {
  if (level != UserCacheMgr::Instance().GetCurrentLevel()) return;
  UserCacheMgr::Instance().StarWinStreakReset(true);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FAIL_GAME_LEVEL, level);
}

// The first positive unlock level of the challenge mode that is fetched stays for good.
void OnRemoteConfigFetchSucceed() {
  // A missing value comes back as -1 and is dropped with the other non-positive ones.
  const int64_t level = RemoteConfigMgr::Instance().GetLongValue("challenge_unlock", -1);
  if (level <= 0 || LocalPrefsHelper::GetInt(LocalPrefKeys::KEY_CHALLENGE_NEED_LEVEL) > 0) return;
  // The setting holds an int, so a larger value is capped instead of wrapping: 3000000000 is
  // stored as 2147483647.
  LocalPrefsHelper::SetInt(LocalPrefKeys::KEY_CHALLENGE_NEED_LEVEL,
                           static_cast<int>(std::min<int64_t>(level, INT32_MAX)));
  ChallengeDataManager::Instance().Initialize();
}

void OnAIGameAssistOpen() { LevelSeedManager::Instance().SendAllAIOperationDataIntegrity(); }

// Logs exactly one of three events. With no network it stops there; otherwise the assist client
// checks its server, but only if that client already exists.
void CheckNetConnectionStatus() {
  const platform::Reachability reachability = platform::ThisDevice().InternetReachability;
  if (reachability == platform::Reachability::NotReachable) return LogEventHelper::LogEvent("network_notreachable");
  LogEventHelper::LogEvent(reachability == platform::Reachability::CarrierData ? "network_carrier" : "network_wifi");
  if (AssistClient* assist = AssistClient::Existing()) assist->CheckConnectionToServer();
}

void SavePlayerState() {
  UserGameInfoMgr::Instance().SaveGameInfo();
  LevelSeedManager::Instance().MustSaveCache();
  UserCacheMgr::Instance().MustSaveCache();
}

}  // namespace

void OtherAliveNode::OnCreate() { platform::TheClock().Checkpoint(); }

void OtherAliveNode::OnFirstFrame() {
  // Subscribing comes first, so that an event posted while the managers initialise finds its
  // handler.
  RegisterEventListener();
  TransformAssetManager& nodes = TransformAssetManager::Instance();
  // The first node to arrive keeps the persistent slot; a later one does not replace it.
  if (!nodes.GetTransform(EnumTransformName::OtherAliveNode))
    nodes.SetPersistentTransform(EnumTransformName::OtherAliveNode, GetNode());
  ActivityDataManager::Instance().Init();
  PetDataManager::Instance().Init();
  UserGameInfoMgr::Instance().Initialize();
  UserBehaviorMgr::Instance().Initialize();
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NETWORK_GAME_ASSIST_OPEN, this, OnAIGameAssistOpen);
  StartLocalNotification();
}

void OtherAliveNode::RegisterEventListener() {
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtEventType::E_ENTER_NORMAL_GAME_LEVEL, this, EnterNormalGameLevel);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_LEVEL, this, QuitGameLevel);
  events.AddListener(ZtBaseEventType::E_REMOTE_CONFIG_FETCH_SUCCEED, this, OnRemoteConfigFetchSucceed);
  events.AddListener(ZtEventType::E_ENTER_BRAIN_TRAIN_GAME_LEVEL, this, EnterBrainTrainLevel);
  // The player may not have been far enough at start-up, so each finished level is another chance
  // to start the reminders.
  events.AddListener(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, this, [this](int) { StartLocalNotification(); });
  // A desktop game is rarely paused, so without this a crash would cost a whole session.
  events.AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, this, [](const TransitionLoadingData&) { SavePlayerState(); });
}

// Can be called any number of times, because the child's name shows that the reminders have been
// started. With level 20 as the last finished one nothing happens; with level 21 the child is
// added.
void OtherAliveNode::StartLocalNotification() {
  if (UserCacheMgr::Instance().GetLastFinishedLevel() <= kLastLevelWithoutReminder || GetNode().Find("notification"))
    return;
  GetNode().AddChild("notification").Add<LocalNotificationManager>();
}

void OtherAliveNode::OnAppPause(bool paused) {
  platform::TheClock().Checkpoint();
  if (paused) {
    CheckNetConnectionStatus();
    SavePlayerState();
  } else {
    // Every return from a pause sets this time, whether or not an advertisement caused the pause.
    LevelSeedManager::Instance().adEndTime = platform::DeviceNow();
  }
}

void OtherAliveNode::OnTeardown() {
  // One reading of the clock serves both the session length and the stored leaving time, so the
  // two agree.
  const platform::DateTime now = platform::Now();
  // The cast drops fractions, so a session of 0.9 seconds counts as 0 and is not logged; neither
  // is a negative length, which a start time later than now would give.
  if (const auto seconds = static_cast<int>((now - GlobalInfo::Instance().StartupTime).TotalSeconds()); seconds > 0) {
    MTOperationManager::GetInstance().LogEvent(GameMTOperateType::PLAYER_GAME_LIFE_FROM_START, seconds);
    MTOperationManager::GetInstance().SaveLogNotConnect();
  }
  SavePlayerState();
  UserAssetMgr::Instance().SaveCache();  // Its last change may have met a full disk.
  LocalPrefsHelper::SetString(LocalPrefKeys::KEY_LOCAL_OUTGAMETIME, now.ToString());
  platform::TheClock().Checkpoint();
}

}  // namespace ZtGame
