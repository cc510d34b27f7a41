/*
 * Covers a scene change: the change event puts up a saying and starts a delayed load, and the
 * scene-started event takes the screen down again. The two handlers share nextScene_ and
 * loadsWaiting_, which tell the arrival of the wanted scene from that of another one.
 */
#include "game/app/scenes/transition_loading.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/image.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/util/string_extention.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {
namespace {

constexpr int kSayingCount = 15;
constexpr float kReadingSeconds = 1;
constexpr float kLingerSeconds = 0.2f;

}  // namespace

void TransitionLoading::OnCreate() {
  GetNode().SetActive(false);
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_SCENE_STARTED, this,
                                        &TransitionLoading::OnNotifySceneStarted);
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, this, &TransitionLoading::ChangeScene);
  TransformAssetManager::Instance().SetPersistentTransform(EnumTransformName::TransitionLoading, GetNode());
}

void TransitionLoading::ShowRandomSaying() {
  const int number = Random::Range(1, kSayingCount + 1);
  // One number keys the saying, the name and the picture, so the three stay matched; 7 gives
  // loading_saying_007, loading_name_007 and loading_speaker_007.
  GetNode().At<Text>("Canvas/TextPro").SetKey(fmt::format("loading_saying_{:03}", number));
  GetNode().At<Text>("Canvas/TextProName").SetKey(fmt::format("loading_name_{:03}", number));
  GetNode().At<Image>("Canvas/Speaker").SetSprite(fmt::format("loading_speaker_{:03}", number));
  GetNode().SetActive(true);
}

void TransitionLoading::ChangeScene(const TransitionLoadingData& data) {
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::loading_page);
  // The hiding that follows the last arrival must not uncover this change.
  hideCall_.Kill();
  ShowRandomSaying();
  nextScene_ = EnumName(data.SceneName);
  LoadNextScene().Forget();
}

Task<> TransitionLoading::LoadNextScene() {
  // A counter, because a second change can begin during the first one's pause. It then goes 1, 2,
  // 1, 0, and arrivals stay ignored until the last pause is over, where a flag would be cleared by
  // the first.
  ++loadsWaiting_;
  co_await EndOfFrame();
  co_await Delay(kReadingSeconds);
  --loadsWaiting_;
  try {
    co_await AssetBundleCacheManager::Instance().AsyncLoadScene(nextScene_);
  } catch (const std::runtime_error& error) {
    Log::Error("The scene {} was not loaded: {}", nextScene_, error.what());
    // Elsewhere only a started scene hides the screen, so after a failed load it would stay up.
    GetNode().SetActive(false);
  }
}

void TransitionLoading::OnNotifySceneStarted() {
  // While a load is still to come, the event is the old scene's, even when that has the same name.
  if (loadsWaiting_ > 0 || !EqualsIgnoreCase(World::Instance().Scene().Name(), nextScene_)) return;
  // A repeated event must not start a second timer. Real time keeps the delay independent of the
  // game's time scale.
  if (!hideCall_.IsActive())
    hideCall_ = DelayedCall(this, kLingerSeconds, [this] { GetNode().SetActive(false); }, TimeMode::Real);
}

}  // namespace ZtGame
