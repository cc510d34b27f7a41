/*
 * Chooses the backdrop of the level being played and of the level just won. GameBgWindow takes its
 * sprites from the scene data and switches the effects to suit the type of game. GameSuccessEffect
 * works from the player's current level instead, and stays up until the event of a started scene
 * lets its shadow fade and hides the node.
 */
#include "game/play/window/game_bg_window.h"

#include "engine/draw/image.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/events/zt_event_center.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {
namespace {

constexpr float kShadowFadeTime = 0.1f;

// If either the image or the sprite is missing, the picture already in the scene stays.
void SetBackground(Image* image, std::string_view name) {
  const Sprite* sprite = AssetBundleCacheManager::Instance().LoadBackGroundImage(name);
  if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

void GameBgWindow::InitBg() {
  const Node& node = GetNode();
  // Both effects are switched off before the early return, so a level without data or background
  // shows neither.
  node.At("HardFireEffect").SetActive(false);
  node.At("bammon").SetActive(false);
  const auto data = SceneDataTunnel::Instance().PullData<IGameSceneData>(EnumSceneName::GameScene);
  if (!data || data->GameBackGround.empty()) return;

  // Other types of game use one fixed picture, so the top and side strips are hidden rather than
  // painted.
  if (data->GameType != TileGameType::Normal) {
    for (const char* shade : {"Image_BgTb", "Image_BgLineLeft", "Image_BgLineRight"}) node.At(shade).SetActive(false);
    Paint("Image_Bg", "Challenge_Battle_Bg");
    return node.At("bammon").SetActive(true);
  }
  Paint("Image_Bg", data->GameBackGround);
  Paint("Image_BgTb", data->GameBackGroundTb);
  Paint("Image_BgLineLeft", data->GameBackGroundLineLeft);
  Paint("Image_BgLineRight", data->GameBackGroundLineRight);
  const MapGameLevelConfig* row = GameMapDataManager::Instance().GetMapGameLevelConfig(data->IntLevelId());
  // A level without a config row counts as not hard.
  node.At("HardFireEffect").SetActive(row && row->IsSolid > 0);
}

void GameBgWindow::Paint(std::string_view image, std::string_view sprite) {
  SetBackground(GetNode().Find<Image>(image), sprite);
}

void GameSuccessEffect::OnActivate() {
  // The current level is taken to have moved on already: at 42 the backdrop is that of level 41.
  const int wonLevel = UserCacheMgr::Instance().GetCurrentLevel() - 1;
  if (Image* backdrop = GetNode().Find<Image>("Image_Bg")) {
    if (const auto* chapter = GameMapDataManager::Instance().GetMapChapterConfig(wonLevel)) {
      SetBackground(backdrop, chapter->BG);
    }
    backdrop->GetNode().SetActive(true);
  }
  ZtEventCenter& events = ZtEventCenter::Instance();
  // The node can be activated more than once, and without this the handler would be registered
  // again each time.
  events.RemoveListeners(this);
  events.AddListener(ZtEventType::E_NOTIFY_SCENE_STARTED, this, &GameSuccessEffect::OnSceneStarted);
}

void GameSuccessEffect::OnSceneStarted() {
  Image* shadow = GetNode().Find<Image>("Image_shadow");
  if (!shadow) return;
  // The node, backdrop included, is hidden once the shadow is gone. Without a shadow image the
  // function has returned above and the node stays.
  TweenAlpha(shadow, 0, kShadowFadeTime).TieTo(this).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace ZtGame
