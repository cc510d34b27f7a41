/*
 * Runs start-up as one coroutine: identity, preparation with the consent dialog, the
 * initialisation waves and then the scene load. Each step is awaited before the next, so later
 * steps can count on what earlier ones stored, such as the start scene in GlobalInfo. An exception
 * from any step ends up in RunStartUp, which shows the cause on the loading screen if there is one
 * and then asks the program to quit with an error.
 */
#include "game/app/splash_behaviour.h"

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/startup/global_info.h"
#include "framework/startup/keep_alive.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "framework/util/utility.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/app/scenes/start_loading.h"
#include "game/app/startup_lists.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

constexpr char kAbbreviation[] = "tova";
constexpr char kConsentTemplate[] = "DialogPrivatePolicy";
constexpr int kSplashChannel = 1000000193;
constexpr int kGameId = 1020;
constexpr int kAppId = 2881018;
constexpr float kBreathSeconds = 0.1f;
constexpr float kFailureReadingSeconds = 8;

// Exists once start-up has failed.
struct Failure : Singleton<Failure> {};

// A stored id wins over the computed one, so the id stays the same even if the platform later
// reports another identifier. The hash is made only when nothing is stored, and is then kept for
// the next start.
std::string DeviceId() {
  std::string id = LocalPrefsHelper::GetString(LocalPrefKeys::KEY_DEVICEID);
  if (id.empty()) id = Utility::md5(platform::ThisDevice().UniqueIdentifier + kAbbreviation);
  LocalPrefsHelper::SetString(LocalPrefKeys::KEY_DEVICEID, id);
  return id;
}

void SetIdentity() {
  GlobalInfo& info = GlobalInfo::Instance();
  info.Abbr = kAbbreviation;
  info.SetDeviceid(GlobalInfo::WrapId(DeviceId()));
  // Reads back the id set just above, so the two lines cannot change places.
  info.EncryptDeviceUniqueIdentifier = info.Deviceid();
  info.Channel = kSplashChannel;
  info.GameId = kGameId;
  info.AppID = kAppId;
  info.PackageName = platform::App().Identifier;
  info.GameVersion = platform::App().Version;
}

// The dialog has one button and destroys itself after it is pressed. There is no dialog manager yet.
Task<> AskForConsent(Node& splash) {
  const std::optional<ObjectTemplate> consent = AssetBundleCacheManager::Instance().GetGameObjectSync(kConsentTemplate);
  if (!consent) throw ContentError(fmt::format("the template {} is missing", kConsentTemplate));
  const Ref<Node> dialog = consent->Instantiate(splash);
  GameBuryingPointManager::Instance().FBPrivacyPopUp();
  GameBuryingPointManager::Instance().NewUserNetwork();
  // The reference tests false once the dialog is destroyed, and that is the only sign of consent
  // awaited here. Anything else that destroyed the dialog would count as acceptance too.
  co_await WaitUntil([dialog] { return !dialog; });
  co_await DelayRealTime(kBreathSeconds);
  GameBuryingPointManager::Instance().FBPrivacyClickAccept();
}

Task<> Prepare(Node& splash) {
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::USER_COUNTRY, Utility::GetCountryCode(),
                                             platform::ThisDevice().Language.Number);
  GameBuryingPointManager::Instance().FBFirstOpen();
  const bool hasCachedData = UserCacheMgr::Instance().IsUserLocalDataExist();
  co_await AssetBundleCacheManager::Instance().LoadCommonImageAtlas();
  co_await AssetBundleCacheManager::Instance().LoadShareFontAsset();
  co_await Delay(kBreathSeconds);
  // Existing local data marks a returning player, who is not asked again. A requested development
  // screen skips the dialog as well, so that such a run does not wait for a press.
  if (!hasCachedData && !DevScreens::Instance().Requested()) co_await AskForConsent(splash);
}

// A requested development screen overrides the usual choice. Otherwise a returning player starts
// in the lobby, and a new one goes straight into the game scene, for which PushFirstLevel supplies
// level 1.
EnumSceneName ChooseStartScene() {
  if (const DevScreen* screen = DevScreens::Instance().Requested()) return screen->Scene;
  return UserCacheMgr::Instance().IsUserLocalDataExist() ? EnumSceneName::LobbyHome : EnumSceneName::GameScene;
}

void PushFirstLevel(EnumSceneName scene) {
  const auto feature = scene == EnumSceneName::BrainGameScene ? EnumGameFeature::BrainTrain : EnumGameFeature::None;
  SceneDataTunnel::Instance().PushData(GoToScene::LevelRecord(1, feature));
}

// Finishes only when all tasks of the wave have finished, so awaiting one wave before starting the
// next keeps the waves apart.
Task<> RunWave(InitWave wave) { return WhenAll(InitHelper::GetInitTask(WaveMembers(), wave)); }

Task<> ASyncInitializeMgrs() {
  const EnumSceneName scene = ChooseStartScene();
  // Set ahead of the waves because SceneResLoader reads it in the last one. Choosing this early
  // also means that nothing the waves store can change the choice.
  GlobalInfo::Instance().StartScene = EnumName(scene);
  co_await RunWave(InitWave::InitializerIndependent);
  co_await RunWave(InitWave::Initializer);
  co_await RunWave(InitWave::AfterInitializer);
  // The record reads the level's row, which must wait until the hot-update folder is known.
  if (scene == EnumSceneName::GameScene || scene == EnumSceneName::BrainGameScene) PushFirstLevel(scene);
  // The persistent nodes start the remaining managers in their first frame, and the scene needs those.
  co_await NextFrame();
}

Task<> GotoScene() {
  const Task<> load = RunWave(InitWave::SceneSwitch);
  GameBuryingPointManager::Instance().GameStep(GameStepEnum::GameLoadStart);
  co_await load;
  // Reached only after a successful load; an exception from the wave leaves the start step without
  // an end step.
  GameBuryingPointManager::Instance().GameStep(GameStepEnum::GameLoadEnd);
}

// The screen is taken by value, so the coroutine has its own copy across its waits. Progress and
// Prepare come before the load, so the scene starts with them in place. Open waits until the
// loading screen has removed itself.
Task<> GotoDevScreen(DevScreen screen) {
  if (const int level = DevProgress::RequestedLevel(); level > 0) DevProgress::PrepareLevel(level);
  if (screen.Prepare) screen.Prepare();
  co_await GotoScene();
  co_await WaitUntil([] { return !StartLoading::Existing(); });
  if (screen.Open) screen.Open();
}

Task<> QuitAfterTelling(std::string cause) {
  // Creating the singleton is the whole mark. It comes before the wait, so it already holds while
  // the notice is being read.
  Failure::Instance();
  Log::Error("The game cannot start: {}", cause);
  // Without a loading screen there is nowhere to show the cause, so the program quits without the
  // delay.
  if (StartLoading* screen = StartLoading::Existing()) {
    screen->ShowFailure(cause);
    co_await DelayRealTime(kFailureReadingSeconds);
  }
  World::Instance().RequestQuit(EXIT_FAILURE);
}

// Has no owner, because the splash ends with the scene load that this still waits for.
Task<> RunStartUp(Ref<Node> splash) {
  try {
    World::Instance().KeepAcrossScenes(splash->At(kKeepAliveRoot));
    World::Instance().KeepAcrossScenes(splash->At("AudioManager"));
    SetIdentity();
    co_await NextFrame(splash);
    co_await Prepare(*splash);
    co_await ASyncInitializeMgrs();
    const DevScreen* screen = DevScreens::Instance().Requested();
    co_await (screen ? GotoDevScreen(*screen) : GotoScene());
  } catch (const Cancelled&) {
    // Must stand before the general handler, so that a cancelled start is not reported to the
    // player as a failure.
    throw;
  } catch (const std::exception& error) {
    // C++ allows no co_await inside a handler, so the notice runs as a task of its own. It takes
    // the text as a std::string because the exception is gone before the delay ends.
    QuitAfterTelling(error.what()).Forget();
  }
}

}  // namespace

void SplashBehaviour::OnCreate() { RunStartUp(GetNode()).Forget(); }

// Existing only looks for the mark, whereas Instance would create it and so report a failure that
// never happened.
bool HasStartUpFailed() { return Failure::Existing() != nullptr; }

}  // namespace ZtGame
