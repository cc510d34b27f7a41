/*
 * Fills one chapter cell of the map and plays the animations on it. SetData resets what an earlier
 * chapter left behind, fills the level nodes, and puts a flag or a cloud on the chapter's last
 * level. The road is a pair of images with complementary fills, set at once for finished levels or
 * tweened when a level is won. Work that outlives a call is tied to the filling_ token or to
 * tweens of this view, so that the next SetData can stop it.
 */
#include "game/lobby/map/map_chapter_view.h"

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/clips/skeleton.h"
#include "engine/draw/canvas.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/ids/asset_names.h"
#include "game/lobby/lobby_ui.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame {
namespace {

constexpr char kFlag[] = "ChapterCompleteFlag";
constexpr char kCloud[] = "Cloudy";
constexpr Vec2 kFlagPosition{0, 50};
constexpr float kFlagScale = 0.2f;
constexpr float kFlagTilt = 5;
constexpr Vec2 kChestPosition{0, 80};
constexpr int kChestSortingOrder = 16;
constexpr float kCloudWorldHeight = 1.2f;
constexpr float kCloudHalfTime = 1;

// Also frees the node's name at once, since the node itself lasts until the end of the frame.
void Remove(Node* node) {
  if (!node) return;
  node->SetActive(false);
  node->SetName({});
  node->Destroy();
}

const char* BackgroundOf(const MapLevelData& level) {
  // The first match wins: a playing level has its background whatever its kind, and a solid one
  // comes before a SaveFish one.
  if (level.LevelStatus == MapLevelStatus::PLAYING) return "Main_LevelBg_002";
  if (level.IsSolid) return "Main_LevelBg_004";
  return level.GameType == EnumGameFeature::SaveFish ? "Main_LevelBg_003" : "Main_LevelBg_001";
}

// A null sprite hides the marker.
void ShowMarker(const Node& node, std::string_view path, const char* sprite) {
  Node* marker = node.Find(path);
  if (!marker) return;
  marker->SetActive(sprite != nullptr);
  if (sprite) SetNativeSprite(*marker, sprite);
}

void ShowMarkers(const Node& node, const MapLevelData& level) {
  const char* brain = level.GameType == EnumGameFeature::BrainTrain ? "Main_Level_BrainTest" : nullptr;
  // The brain marker wins over the hard one. A solid level without it shows the hard marker, and
  // with neither the sprite is null and the marker is hidden.
  ShowMarker(node, "Unlock/fish", brain || !level.IsSolid ? brain : "Main_Level_Hard");
  ShowMarker(node, "Lock/fish", brain);
  ShowChild(node, "Image/fish",
            level.GameType == EnumGameFeature::SaveFish && level.LevelStatus != MapLevelStatus::FINISHED);
}

void ShowStatus(const Node& node, const MapLevelData& level) {
  const bool playing = level.LevelStatus == MapLevelStatus::PLAYING;
  ShowChild(node, "Lock", level.LevelStatus == MapLevelStatus::LOCK);
  ShowChild(node, "Unlock", level.LevelStatus != MapLevelStatus::LOCK);
  ShowChild(node, "Unlock/Mask", level.LevelStatus == MapLevelStatus::FINISHED);
  ShowChild(node, "Unlock/light", playing);
  ShowChild(node, "Unlock/light (1)", playing);
  node.At<Image>("bg").SetSprite(BackgroundOf(level));

  Text& label = node.At<Text>("Unlock/levelName");
  label.SetText(std::to_string(level.LevelId));
  // The nullopt matters as much as the gradient, since a reused node may still carry the one of a
  // playing level.
  label.SetGradient(playing ? AssetBundleCacheManager::Instance().GetGradientSync("Rtx Color Gradient Green")
                            : std::nullopt);

  Animator& animator = node.Require<Animator>();
  playing ? animator.Play("MapLevelAni") : animator.Stop();
}

}  // namespace

void MapChapterView::OnCreate() {
  lineImg_ = GetNode().Find<Image>("bg/lines/line1");
  routLineImg_ = GetNode().Find<Image>("bg/lines/routine_1");
}

// Level nodes are numbered from 1, while the level data is indexed from 0.
Node* MapChapterView::LevelNode(int levelIndex) const {
  return GetNode().Find(fmt::format("bg/levels/level{}", levelIndex));
}

void MapChapterView::SetData(const MapChapterData& chapterData, bool isInMoving) {
  // Stops a cloud still waiting to be placed and a road still growing, as either would otherwise
  // change the cell after it has been refilled.
  filling_.Cancel();
  KillTweens(this);
  // Starts with an empty road; the finished levels below lengthen it one after another, so the
  // last of them decides.
  SetRouteShare(0);
  HideUnlockNextChapterAniamtionNode();
  Remove(std::exchange(chapterCompleteFlagNode_, nullptr));

  const int levelCount = static_cast<int>(chapterData.LevelDatas.size());
  // Runs over the template's nodes until a number is missing, and hides those beyond the chapter's
  // levels. With 8 levels and 10 nodes, nodes 9 and 10 are hidden.
  for (int i = 1; Node* node = LevelNode(i); ++i) {
    node->SetActive(i <= levelCount);
    if (i <= levelCount) UpdateLevelNode(chapterData.LevelDatas[i - 1], i, isInMoving);
  }
  ShowChapterEnd(chapterData);
}

void MapChapterView::ShowChapterEnd(const MapChapterData& chapterData) {
  const std::vector<MapLevelData>& levels = chapterData.LevelDatas;
  const auto end = std::ranges::find_if(levels, &MapLevelData::IsEndLevel);
  Node* node = end == levels.end() ? nullptr : LevelNode(static_cast<int>(end - levels.begin()) + 1);
  if (!node) return;
  // An unfinished end level gets the cloud over the next chapter, a finished one the flag.
  if (end->LevelStatus != MapLevelStatus::FINISHED)
    return AddUnlockNextChapterAniamtionNode(node, filling_.Token()).Forget();
  // Takes away a flag that the member does not track before a new one gets the same name.
  Remove(node->Find(kFlag));
  chapterCompleteFlagNode_ = Instantiate(kFlag, *node);
  PlantFlag(*chapterCompleteFlagNode_, *node);
}

void MapChapterView::PlantFlag(Node& flag, Node& levelNode) {
  flag.SetParent(levelNode);
  flag.SetName(kFlag);
  flag.SetLocalPosition(kFlagPosition);
  flag.SetScale(kFlagScale);
  flag.SetRotation(kFlagTilt);
}

void MapChapterView::UpdateLevelNode(const MapLevelData& level, int levelIndex, bool isInMove) {
  Node* node = LevelNode(levelIndex);
  if (!node) return;
  const bool finished = level.LevelStatus == MapLevelStatus::FINISHED;
  // In a reused cell the node may have been the end of another chapter, so its flag has to go.
  if (!level.IsEndLevel) Remove(node->Find(kFlag));
  ShowChild(*node, kFlag, finished);
  ShowChild(*node, kCloud, false);
  ShowChild(*node, "chest", false);
  // A finished level's road reaches to the next node. While the map is moving it is left for
  // PlayUnlockLineAniamtion to draw.
  if (const auto share = RouteShareAt(levelIndex + 1); share && finished && !isInMove) SetRouteShare(*share);

  // A locked level gets no new handler, so the one from an earlier filling must be removed here.
  node->GetOrAdd<ZtCustomButton>().onClick.Clear();
  if (level.LevelStatus != MapLevelStatus::LOCK)
    BindClick(*node, this, [level] { OnTouchLevelToPlay(level.LevelId, level.GameType); });
  ShowStatus(*node, level);
  ShowMarkers(*node, level);

  // The chest is left out for finished levels and where the brain marker is shown.
  const bool hasBrainMarker = level.GameType == EnumGameFeature::BrainTrain && node->Find("Unlock/fish");
  if (!hasBrainMarker && !finished && level.ChestStatus != MapLevelChestStatus::None) CheckChestNode(levelIndex, false);
}

std::optional<float> MapChapterView::RouteShareAt(int levelIndex) const {
  const Node* node = LevelNode(levelIndex);
  if (!node || !lineImg_) return levelIndex > MaxLevelNodeCount ? std::optional(1.0f) : std::nullopt;
  const Node& line = lineImg_->GetNode();
  return line.WorldToLocal(node->WorldPosition()).y / line.Size().y;
}

void MapChapterView::SetRouteShare(float share) {
  if (lineImg_) lineImg_->SetFillAmount(share);
  // The second image shows the rest of the road: a share of 0.25 leaves it 0.75.
  if (routLineImg_) routLineImg_->SetFillAmount(1 - share);
}

void MapChapterView::PlayUnlockLineAniamtion(int levelIndex, float roadTime) {
  // An older tween would go on writing the same share, so it is stopped first.
  KillTweens(this);
  const std::optional<float> from = RouteShareAt(levelIndex);
  if (!from) return;
  SetRouteShare(*from);
  // Without a next point the road stays at the level's own share.
  if (const auto to = RouteShareAt(levelIndex + 1))
    TweenValue(this, *from, *to, roadTime, [this](float share) { SetRouteShare(share); });
}

Task<> MapChapterView::AddUnlockNextChapterAniamtionNode(Ref<Node> levelNode, Lifetime filling) {
  // The level's world position is read only after two frames. A SetData in the meantime cancels
  // the token, so the cloud is not put on a level of the former chapter.
  co_await NextFrame(filling);
  co_await NextFrame(filling);
  float worldY = levelNode->WorldPosition().y;
  if (cloudyNode_) {
    cloudyNode_->SetParent(*levelNode);
  } else {
    cloudyNode_ = Instantiate(kCloud, *levelNode);
    // Only a new cloud is raised: a level at world height 3 puts it at 4.2, while a reused cloud
    // goes to 3.
    worldY += kCloudWorldHeight;
  }
  cloudyNode_->SetWorldPosition({0, worldY});
  cloudyNode_->SetActive(true);
}

// The member is emptied before the node is destroyed, so a later call finds null and creates a new
// cloud.
void MapChapterView::HideUnlockNextChapterAniamtionNode() { Remove(std::exchange(cloudyNode_, nullptr)); }

Task<> MapChapterView::PlayUnlockNextChapterAniamtion() {
  if (!cloudyNode_ || !cloudyNode_->IsActiveSelf()) co_return;
  cloudyNode_->Require<Animator>().Play("CloudySpreadAni");
  co_await Delay(kCloudHalfTime);
  // The sound comes one second into the animation, and the cloud is removed after two.
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::unlock_newmap);
  co_await Delay(kCloudHalfTime);
  HideUnlockNextChapterAniamtionNode();
}

void MapChapterView::CheckChestNode(int levelIndex, bool isHideChestDefault) {
  Node* node = LevelNode(levelIndex);
  if (!node) return;
  // The old chest gives up its name at once, so the lookup by "chest" finds the new one although
  // the old node lasts until the frame's end.
  Remove(node->Find("chest"));
  Node& chest = Instantiate(Common::CHEST_ON_LEVEL, *node);
  chest.SetName("chest");
  chest.SetLocalPosition(kChestPosition);

  Node& box = chest.At("chest_box");
  if (Skeleton* figure = box.GetInChildren<Skeleton>()) {
    figure->SetAnimation("Enter3", false);
    // Speed 0 holds the figure at the beginning of its entrance.
    figure->speed = 0;
  }
  box.Require<Animator>().Play("ChestOnLevelAni");
  box.GetOrAdd<Canvas>().SetSortingOrder(kChestSortingOrder);
  chest.SetActive(!isHideChestDefault);
}

// This is a plain function and no coroutine, so the children are hidden during the call itself.
Task<> MapChapterView::PlayTakenChestAnimation(int levelIndex) {
  if (const Node* node = LevelNode(levelIndex)) {
    ShowChild(*node, "Image/chest_box", false);
    ShowChild(*node, "Image/chest_light", false);
  }
  return {};
}

void MapChapterView::OnTouchLevelToPlay(int levelId, EnumGameFeature gameFeature) {
  // The reason is set before the scene change is requested, so that it is in place when the level
  // is entered.
  GameBuryingPointManager::Instance().SetGameEnterReason(EnumEntryGameLevel::LevelButton);
  GoToScene::ToLevel(levelId, gameFeature);
}

void LastChapterView::OnFirstFrame() {
  BindChild(GetNode(), "infoTxt", "coming_soon");
  ShowChild(GetNode(), kCloud, false);
}

}  // namespace ZtGame
