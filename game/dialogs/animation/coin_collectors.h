#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// Coins that fly to the coin counter. Positions are in world units.
struct CoinBurst {
  static constexpr int kCoinNum = 10;

  Vec2 StartPos{0};
  Vec2 EndPos{0};
  Vec2 Size{0};
  // The coins held before, and those that the burst brings.
  int OriginalValue = 0;
  int Add = 0;
  // For each coin that arrives, with the running total; the last brings what does not divide evenly.
  std::function<void(bool isFirst, bool isLast, int value)> OnMoveToDest;
};

// What both kinds of burst offer.
class CoinCollectorBase : public Component {
 public:
  // Plays the burst and then calls back, also when the collector is destroyed on the way.
  Task<> WaitOnNotifyCoinCollect(CoinBurst burst, Action onAllComplete);
  // Ends when every coin has arrived.
  virtual Task<> PlayCoinCollectionAnimation(CoinBurst burst) = 0;
};

// Flies the images "GoldCoin1" to "GoldCoin10" and destroys them, so it serves one burst.
class TenGoldCoinCollector : public CoinCollectorBase {
 public:
  Task<> PlayCoinCollectionAnimation(CoinBurst burst) override;
  static Tween CoinOpen(Node& coin, Vec2 startPos, Vec2 toPos, Vec2 size, float delayTime, Action onComplete);

 private:
  void OnCreate() override;

  std::vector<Ref<Node>> coins_;
};

// A coin whose model, "NewGold", turns about its axis while it flies.
class CoinBehaviour : public Component {
 public:
  // Hides the coin.
  void BeforeAniamtion();
  // A flight that is still under way arrives first.
  Task<> Open(Vec2 startPos, Vec2 toPos, Action onMoveComplete);
  void KillTweens();

 private:
  void Arrive();

  Action onMoveComplete_;
};

// Flies the turning coins "SingleCoin0" to "SingleCoin9", which it makes when they are missing and uses again.
class CoinCollector : public ComponentSingleton<CoinCollector, CoinCollectorBase> {
 public:
  Task<> PlayCoinCollectionAnimation(CoinBurst burst) override;
  void KillTweens();

 private:
  void OnCreate() override;

  std::vector<Ref<CoinBehaviour>> coins_;
};

}  // namespace ZtGame
