/*
 * Plays the shows for a won level as coroutines that the map can await one after another. Each
 * puts its nodes on the layer of AnimationMoboManager, outside the map's cell, and waits there for
 * a flight, a reward show or a tap. The chest and the fish are also registered with
 * TransformAssetManager under a name. A completed chapter goes on to the cell's own cloud
 * animation.
 */
#include "game/lobby/map/map_presentations.h"

#include "engine/clips/animator.h"
#include "engine/core/scope_exit.h"
#include "engine/draw/canvas.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr char kFishMarker[] = "Image/fish";
constexpr int kNoGoods = -1;
constexpr float kFishDelay = 0.2f;
constexpr int kBannerSortingOrder = 120;
constexpr int kFlagSortingOrder = 17;
constexpr float kPanelCloseSeconds = 0.2f;
constexpr Vec2 kAboveLevelNode{0, 50};

void Sort(Node& node, SortingLayer layer, int order) {
  Canvas& canvas = node.GetOrAdd<Canvas>();
  canvas.SetLayer(layer);
  canvas.SetSortingOrder(order);
}

// The move ends after 0.3 seconds, while the scaling still has as long to run. The level's node is
// held as a Ref because it may be gone on arrival, and the flag is then destroyed.
void FlyFlagToLevel(Node& flag, Node& levelNode) {
  Sort(flag, SortingLayer::Default, kFlagSortingOrder);
  TweenScale(flag, 0.2f, 0.6f);
  TweenMove(flag, Space::World, levelNode.LocalToWorld(kAboveLevelNode), 0.3f)
      .SetEase(Ease::Linear)
      .OnComplete(
          [&flag, node = Ref<Node>(levelNode)] { node ? MapChapterView::PlantFlag(flag, *node) : flag.Destroy(); });
}

}  // namespace

Task<> PresentLevelChest(MapChapterView& chapter, int levelIndex, EventDataCollectionUserAsset rewards) {
  const Node& levelNode = *chapter.LevelNode(levelIndex);
  if (!levelNode.Find("chest")) chapter.CheckChestNode(levelIndex, true);
  const Ref<Node> box = levelNode.Find("chest/chest_box");
  if (!box) co_return;

  AnimationMoboManager& hub = AnimationMoboManager::Instance();
  box->Require<Animator>().Stop();
  box->Require<Canvas>().SetOverrideSorting(false);
  box->SetName(Common::TREASURECHEST);
  box->SetParent(hub.Layer());
  TransformAssetManager::Instance().SetTransform(Common::TREASURECHEST, box);
  // The box has moved to the other layer by now, so hiding its old holder leaves it visible.
  ShowChild(levelNode, "chest", false);
  co_await hub.OnCollectionGoodsFromEvent(std::move(rewards));
  // The show may have destroyed the box already, which empties the Ref.
  if (box) box->Destroy();
}

Task<> PresentSavedFish(Node& levelNode) {
  TransformAssetManager& nodes = TransformAssetManager::Instance();
  Node* marker = levelNode.Find(kFishMarker);
  if (!marker || !nodes.GetTransform(EnumTransformName::ActivitySaveFishTaskNode)) co_return;

  // A flight destroys its node, and the cell needs its marker again for other chapters.
  AnimationMoboManager& hub = AnimationMoboManager::Instance();
  const Ref<Node> fish = marker->Clone(*marker->Parent());
  marker->SetActive(false);
  fish->SetParent(hub.Layer());
  fish->SetActive(true);
  nodes.SetTransform(kFishMarker, fish);
  hub.PlayCollectionItemAnimation(*fish, kNoGoods, EnumTransformName::ActivitySaveFishTaskNode, {}, kFishDelay);
  // The flight hands back nothing to await. The copy's destruction marks its end, and the Ref
  // turns null with it.
  co_await WaitUntil([fish] { return !fish; });
}

Task<> PresentChapterCompletion(MapChapterView& chapter, Ref<Node> levelNode) {
  Node& layer = AnimationMoboManager::Instance().Layer();
  const Ref<Node> panel = Instantiate("ChapterComplete", layer);
  // Takes the panel away even when the coroutine ends early, such as during the wait for a tap.
  // After a normal close the Ref is empty and this does nothing.
  const ScopeExit removePanel([panel] {
    if (panel) panel->Destroy();
  });
  panel->Require<Animator>().Play("Chapter completion Ani");
  const Ref<Node> flag = panel->Find("smallbg");
  if (flag) Sort(*flag, SortingLayer::LoadingLayer, kBannerSortingOrder);

  const CompletionSource<> tapped;
  panel->At("black").GetOrAdd<Button>().onClick.Connect(chapter, [tapped] { tapped.SetResult(); });
  co_await tapped.GetTask();

  if (Node* oldFlag = levelNode->Find("ChapterCompleteFlag")) oldFlag->Destroy();
  panel->Require<Animator>().Play("Chapter completion close");
  // The flag has to leave the panel before the panel is destroyed, or it would go with it.
  if (flag) flag->SetParent(layer);
  co_await Delay(kPanelCloseSeconds);
  panel->Destroy();
  // The flight is not awaited, so the cloud starts to clear while the flag is still on its way.
  if (flag) FlyFlagToLevel(*flag, *levelNode);
  co_await chapter.PlayUnlockNextChapterAniamtion();
}

}  // namespace ZtGame
