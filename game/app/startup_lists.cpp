/*
 * Defines what each start-up wave runs. WaveMembers assigns managers and two local initialisers to
 * waves, and the splash code runs these one after another. KeepAliveInit adds the long-lived
 * components once the managers of the earlier waves are ready, and SceneResLoader, alone in the
 * last wave, loads the scene named in GlobalInfo.
 */
#include "game/app/startup_lists.h"

#include "engine/task/wait.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/config/client_config_mgr.h"
#include "framework/config/i18n_mgr.h"
#include "framework/network/assist_client.h"
#include "framework/purchases/iap_mgr.h"
#include "framework/startup/global_info.h"
#include "framework/startup/initialize_egs.h"
#include "framework/startup/keep_alive.h"
#include "framework/ui/components/fps_display.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/before_game_init.h"
#include "game/app/hot_update/update_game_config_init.h"
#include "game/app/nodes/init_iap_node.h"
#include "game/app/nodes/mt_alive_node.h"
#include "game/app/nodes/other_alive_node.h"
#include "game/app/nodes/remote_config_callback.h"
#include "game/app/nodes/vibrator_function.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/online/ads/remove_ad_purchase.h"
#include "game/online/ai_learning_client.h"
#include "game/online/facebook_account_node.h"
#include "game/online/player_user_data_sync.h"

namespace ZtGame {
namespace {

// Adds the components that live as long as the game.
struct KeepAliveInit {
  void Initialize() {
    // Names may repeat: three components share "IAP", and MTAliveNode and AssistClient share "MT".
    // A name therefore does not identify one entry.
    const KeepAliveMember members[] = {
        KeepAlive<UpdateGameConfigInit>(0, "HotUpdate"),
        KeepAlive<FPSDisplay>(0),
        KeepAlive<InitializeEGS>(0, "EGS"),
        KeepAlive<AILearningClient>(1, "AILearning"),
        KeepAlive<MTAliveNode>(1, "MT"),
        KeepAlive<OtherAliveNode>(1, "Others"),
        KeepAlive<RemoteConfigCallback>(1, "RemoteConfigCallback"),
        KeepAlive<VibratorFunction>(1, "VibratorFunction"),
        KeepAlive<PopupMgr>(1, "Pop"),
        KeepAlive<AssistClient>(1, "MT"),
        KeepAlive<GameAudioManager>(1, "AudioManager", "AudioManager"),
        KeepAlive<InitIAPNode>(10, "IAP"),
        KeepAlive<IAPMgr>(10, "IAP"),
        KeepAlive<RemoveAdPurchase>(10, "IAP"),
        KeepAlive<PlayerUserDataSync>(11, "SyncData"),
        KeepAlive<FacebookAccountNode>(11, "FbAccount"),
    };
    // The components start their managers in their first frame, not in this call. That is why
    // ASyncInitializeMgrs waits one more frame after this wave before the scene is loaded.
    AddKeepAliveMembers(members);
  }
};

// Loads the first real scene.
struct SceneResLoader {
  Task<> Initialize() {
    co_await EndOfFrame();
    // StartScene is read only here, so it must be set before this wave runs; ASyncInitializeMgrs
    // does so ahead of the first wave. An exception from the load travels through the wave to
    // RunStartUp.
    co_await AssetBundleCacheManager::Instance().AsyncLoadScene(GlobalInfo::Instance().StartScene);
  }
};

}  // namespace

// Builds a new list on each call. RunWave calls it once per wave and leaves the selection to
// InitHelper, so building the list should have no side effects.
std::vector<WaveMember> WaveMembers() {
  using enum InitWave;
  using InitHelper::Member;
  // A member may rely on the waves before its own being complete, so moving one to an earlier wave
  // takes that guarantee away. SceneResLoader has to stay in SceneSwitch, which GotoScene runs
  // after everything else and brackets with the load steps it reports.
  return {
      Member<LocalizationInit>(InitializerIndependent),
      Member<GameBattlePersistentDataHelper>(InitializerIndependent),
      Member<BeforeGameInit>(InitializerIndependent),
      Member<AssetBundleCacheManager>(InitializerIndependent),
      Member<ClientConfigMgr>(InitializerIndependent),
      Member<I18nMgr>(InitializerIndependent),

      Member<GoodsMgr>(Initializer),
      Member<UserAssetMgr>(Initializer),

      Member<LevelSeedManager>(AfterInitializer, 0),
      Member<GameMapDataManager>(AfterInitializer, 0),
      Member<KeepAliveInit>(AfterInitializer, 10),

      Member<SceneResLoader>(SceneSwitch),
  };
}

}  // namespace ZtGame
