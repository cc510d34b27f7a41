#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "engine/task/task.h"
#include "engine/text/text.h"
#include "game/data/event_payloads.h"
#include "game/data/ids/const.h"
#include "game/dialogs/animation/reward_item.h"
#include "game/prelude.h"

namespace ZtGame {

class IPlayAnimation;
struct HatchingEggData;
struct TreasureBoxAnimationData;
struct UserAssetItem;

// Presents what the player has just gained. Its node is the animation layer, above the dialogs, on which rewards fly.
// Shows are not queued: a caller that needs an order awaits one before it starts the next.
class AnimationMoboManager : public ComponentSingleton<AnimationMoboManager> {
 public:
  // Gets the counter that a flight was meant for and the particles there, which are null when it was not registered.
  using ArrivalCallback = std::function<void(EnumTransformName, Ref<Node>)>;
  // What the player held before a gain, by goods id.
  using AssetSnapshot = std::map<int, int>;

  // The node registered as the animation layer, or else the hub's own.
  Node& Layer() const;

  static RewardItem ConvertRewardItemConfigToRewardItem(const RewardItemCfg& item) { return ToRewardItem(item); }

  // Chest shows. Each takes over the chest node registered as `transformName`, grants nothing, and ends when the
  // rewards have been claimed or the scene is left. Without a table, rewards fly to the default counters.

  Task<> PlayRewardAnimationFromTreasureBox(std::vector<RewardItem> items, std::string transformName,
                                            std::optional<RewardFlyTable> whereToPlay = {},
                                            std::function<Task<>()> beforeCollection = {});
  Task<> PlayRewardAnimationFromTreasureBox(const std::vector<RewardItemCfg>& items, std::string transformName,
                                            std::optional<RewardFlyTable> whereToPlay = {});
  // `onCollect` runs when the rewards start to fly.
  Task<> PlayRewardAnimationFromTreasureBoxWin(std::vector<RewardItem> items, std::string transformName,
                                               Action onCollect);
  virtual Task<> OpenOceanChestWithId(int animationId, const std::vector<UserAssetItem>& items,
                                      std::string treasureChestName, RewardFlyTable whereToFly);
  // Plays any show to its end or until the scene is left, and cleans up after it.
  Task<> PlayShow(std::unique_ptr<IPlayAnimation> show, TreasureBoxAnimationData data);

  // The collected-goods show: coins, pearls, unlimited lives and the level chest.

  // Plays it for goods that are granted already, as long as the node registered as `CurrentScene` lives.
  Task<> OnCollectionGoodsFromEvent(EventDataCollectionUserAsset collectData);
  // The flights themselves; `CleanAllGoodsAnimation` cancels it. It grants unlimited lives, however it ends.
  Task<> OnCollectionGoods(EventDataCollectionUserAsset collectData, AssetSnapshot originalPlayerAsset);
  // Cancels the collected-goods shows and removes their flying nodes.
  void CleanAllGoodsAnimation();
  // Lets "+amount" rise from a world position, and then removes the label's node.
  static void TextAnimation(Text& label, Vec2 start, std::int64_t amount);

  // Single flights. The node is destroyed on arrival.

  // Pops the node and flies it to the counter, or off the bottom of the screen when that is not registered.
  void PlayCollectionItemAnimation(Node& node, int goodId, EnumTransformName transformEntry,
                                   ArrivalCallback onMoveComplete = {}, float delayTime = 0);
  // Drops the node and curves it to the counter. When that is not registered, it arrives at once.
  void PlayCollectionHeartAnimation(Node& node, EnumTransformName target, ArrivalCallback onMoveComplete = {});

  void PlayInPlaceScalingAnimation(Node& node, Action action = {});
  // Pops the rewards up one after another in `container`; it ends when the last has appeared.
  Task<> PlayCollectionItemWithoutFlying(Ref<Node> container, std::vector<RewardItemCfg> items);
  // Flies the node registered under that name to a world position and leaves it there. `offset` is how far the curve
  // bulges, as a share of the distance; 0 draws one.
  Task<> PlayGotTransformNodeToPlayer(std::string transformName, Vec2 to, bool isUseBesizer, float offset,
                                      float flyTime);
  Task<> PlayPetEggOpen(HatchingEggData egg, Lifetime token, Action onClick = {});

 private:
  void OnCreate() override;

  Task<> StartFlight(const EventDataCollectionUserAsset& collectData, int goodsId, int held);
  Task<> FlyCoins(Vec2 start, Node* standIn, int held, std::int64_t amount);
  Task<> FlyPearls(std::vector<Node*> pearls, std::int64_t amount);
  Task<> FlyUnlimitedLives(Node* heart, std::int64_t minutes);
  void ShowRisingAmount(std::string name, Vec2 start, std::int64_t amount);

  CancellationSource cancelTokenSource_;
};

}  // namespace ZtGame
