#pragma once

#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/component_singleton.h"
#include "engine/task/task.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

class GameWindow;
class TileItemManager;

// Plays the level's effects. Each starts at a point of the given parent, moves to the click layer and hides itself
// after its time; hidden instances are used again.
class GameEffectManager : public ComponentSingleton<GameEffectManager> {
 public:
  void InitManager(TileItemManager& tileManager, Node& clickPar);

  void PlayTileBroken(Node& parent, Vec2 point = Vec2{0});
  // Breaks all tiles of the board and then of the bar, one after the other.
  Task<> PlayTileBroken();
  // The flash of something that a prop or a reward touches.
  void PlayTileMagent(Node& parent, Vec2 point = Vec2{0}, float scale = 0.8f, float time = 0.3f);
  void PlayGoldBroken(Node& parent, int stepsLeft);
  Node& PlayGoldTrails(Node& parent);
  void PlayGoldClick(Node& parent);
  void PlayGoldCollect(Node& parent);
  void PlayShellBroken(Node& parent, Vec2 point);
  void PlayFoamBroken(Node& parent);
  void PlaySeaweekBroken(Node& parent);
  // The eighth slot breaks off.
  void PlayAddBroken();
  void PlayEightEffect(Node& parent, Vec2 point);
  // The wand's spark.
  Node& GetMatchEffect(Node& parent);
  // Flies a reward from the collect box to where it is used, and answers the seconds that this takes.
  float PlayCollectReward(const RewardItemCfg& reward, GameWindow& window);
  // Spins a reel of faces to `face`.
  void PlayHeapEffect(Node& parent, int face, Action callback);

  // A save-the-fish win page under the window's guide root.
  template <class T>
  T& CreatePage() {
    return MakePageNode().template GetOrAdd<T>();
  }

 private:
  Node& PlayTileEffectBase(std::string_view name, Node& parent, float time, float scale, Vec2 point = Vec2{0});
  // A hidden instance of the template under `parent`.
  Node& TakeFromPool(std::string_view name, Node& parent);
  Node& MakePageNode();

  Ref<TileItemManager> tileManager_;
  Ref<Node> tra_clickPar;
  NameMap<std::vector<Ref<Node>>> pools_;
};

}  // namespace ZtGame
