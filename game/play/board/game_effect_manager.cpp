/*
 * Plays the board's effects on nodes pooled by template name. Most Play methods only choose a
 * template, duration, scale and offset for PlayTileEffectBase, which takes a node through
 * TakeFromPool, places it and gives it a hide time. An inactive node counts as idle and is used
 * again, so being hidden is what returns it to the pool. InitManager must run first, because the
 * effects are moved under the click node that it stores.
 */
#include "game/play/board/game_effect_manager.h"

#include <array>

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/ui/components/view_animations.h"
#include "game/play/board/heap_move_effect.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/widgets/collect_reward_item.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// Where a chip of gold breaks off, by the steps left.
constexpr std::array<Vec2, 5> kGoldBrokenPos{{{-24, 23}, {-24, -8.5f}, {12.5f, -30}, {14.5f, 3}, {22, 35}}};
constexpr float kBoardBreakInterval = 0.08f;

// The factors by which the effects' templates are scaled; the templates are authored for them.
constexpr float kBoardEffectScale = 120;
constexpr float kFoamBrokenScale = 0.5f;
constexpr float kEightEffectScale = 0.8f;
constexpr float kDesignScale = 1;

}  // namespace

void GameEffectManager::InitManager(TileItemManager& tileManager, Node& clickPar) {
  tileManager_ = tileManager;
  tra_clickPar = clickPar;
}

Node& GameEffectManager::TakeFromPool(std::string_view name, Node& parent) {
  std::vector<Ref<Node>>& pool = pools_[std::string(name)];
  // Empty references have to go first, as the search below looks through each remaining one to its
  // node.
  std::erase(pool, nullptr);
  const auto idle = std::ranges::find(pool, false, &Node::IsActiveSelf);
  // The pool grows only when all of its nodes are active, so it ends up as large as the most
  // effects of that name shown at once.
  Node& node = idle != pool.end() ? **idle : *pool.emplace_back(Instantiate(name, parent));
  // The node is handed out inactive, so the caller must activate it before anyone takes another of
  // the same name, or both would get the same node.
  node.SetActive(false);
  node.SetParent(parent, KeepPlace::Local);
  return node;
}

Node& GameEffectManager::PlayTileEffectBase(std::string_view name, Node& parent, float time, float scale, Vec2 point) {
  Node& effect = TakeFromPool(name, parent);
  // Position and scale are set while the node is still under `parent`, so `point` is an offset
  // from the tile. After the move below it would be read in the click node's coordinates.
  effect.SetLocalPosition(point);
  effect.SetScale(scale);
  effect.SetParent(*tra_clickPar);
  // Set after the move, so the effect stands upright in the click node even when the tile itself
  // is turned.
  effect.SetRotation(0);
  effect.SetActive(true);
  // A reused node already has the component, so it is fetched, not added again, and gets the new
  // time.
  effect.GetOrAdd<SetAnimationHideTime>().SetHideTime(time);
  return effect;
}

void GameEffectManager::PlayTileBroken(Node& parent, Vec2 point) {
  PlayTileEffectBase("tileBroken", parent, 1.8f, kBoardEffectScale, point);
}

// Breaks the tiles left on the board one by one, then those already selected. At 0.08 seconds
// each, 25 tiles take about 2 seconds.
Task<> GameEffectManager::PlayTileBroken() {
  for (const TileList* tiles : {&tileManager_->levelRemianTile, &tileManager_->selectedTile}) {
    // By index, since a triple may still clear during the waits.
    for (size_t i = 0; i < tiles->size(); ++i) {
      TileItemHandle& tile = *(*tiles)[i];
      // Fish items get no effect, but they are hidden and take their turn like the others.
      if (!EnumTileType::FishItem.IsIn(tile.tileType)) PlayTileBroken(tile.GetNode());
      tile.GetNode().SetActive(false);
      // The lists may change during this wait, so no tile reference is kept across it; the size
      // and the element are read again afterwards.
      co_await Delay(kBoardBreakInterval);
    }
  }
}

void GameEffectManager::PlayTileMagent(Node& parent, Vec2 point, float scale, float time) {
  PlayTileEffectBase("BoosterEffect", parent, time, scale, point);
}

void GameEffectManager::PlayGoldBroken(Node& parent, int stepsLeft) {
  // The clamp keeps the index inside the table: 7 steps left uses the last position and -1 the
  // first.
  PlayTileEffectBase("GoldBroken", parent, 1.5f, kBoardEffectScale,
                     kGoldBrokenPos[std::clamp<int>(stepsLeft, 0, kGoldBrokenPos.size() - 1)]);
}

Node& GameEffectManager::PlayGoldTrails(Node& parent) {
  return PlayTileEffectBase("GoldTrails", parent, 1.2f, kBoardEffectScale);
}

void GameEffectManager::PlayGoldClick(Node& parent) {
  PlayTileEffectBase("GoldClick", parent, 0.5f, kBoardEffectScale);
}

void GameEffectManager::PlayGoldCollect(Node& parent) {
  PlayTileEffectBase("GoldCollect", parent, 0.5f, kBoardEffectScale);
}

void GameEffectManager::PlayShellBroken(Node& parent, Vec2 point) {
  PlayTileEffectBase("shellBroken", parent, 1.2f, kBoardEffectScale, point);
}

void GameEffectManager::PlayFoamBroken(Node& parent) {
  PlayTileEffectBase("FoamBroken", parent, 1.5f, kFoamBrokenScale);
}

void GameEffectManager::PlaySeaweekBroken(Node& parent) {
  PlayTileEffectBase("WaterGrassBroken", parent, 1.5f, kBoardEffectScale);
}

void GameEffectManager::PlayAddBroken() {
  PlayTileEffectBase("AddBroken", tileManager_->SlotAnchor(kEighthSlot), 1.4f, kBoardEffectScale);
}

void GameEffectManager::PlayEightEffect(Node& parent, Vec2 point) {
  PlayTileEffectBase("PetEffectPlus1", parent, 0.3f, kEightEffectScale, point);
}

Node& GameEffectManager::GetMatchEffect(Node& parent) {
  return PlayTileEffectBase("MatchEffect", parent, 2, kDesignScale, {13, 35});
}

// The icon may be a reused one, so its contents are set anew each time; the result is whatever
// InitUI returns.
float GameEffectManager::PlayCollectReward(const RewardItemCfg& reward, GameWindow& window) {
  Node& icon = PlayTileEffectBase("CollectRewardItem", *window.object_CollectBox, 2, kDesignScale);
  return icon.GetOrAdd<CollectRewardItem>().InitUI(reward, window);
}

// Unlike the other effects, the reel stays under `parent` and follows its scale. It gets no hide
// time, so its node becomes free only once something deactivates it.
void GameEffectManager::PlayHeapEffect(Node& parent, int face, Action callback) {
  Node& node = TakeFromPool("HeapMoveEffect", parent);
  auto& reel = node.GetOrAdd<HeapMoveEffect>();
  // A node from the pool may still have another scale from its last use.
  node.SetScale(1);
  node.SetActive(true);
  reel.PlayAnimation(face, std::move(callback));
}

// Makes a new node with each call; pages are not pooled.
Node& GameEffectManager::MakePageNode() {
  constexpr std::string_view kPage = "DialogGameSaveFishWin";
  return Instantiate(kPage, *tileManager_->gameWindow->tra_GuideRoot);
}

}  // namespace ZtGame
