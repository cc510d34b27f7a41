#pragma once

#include <memory>
#include <vector>

#include "game/play/features/i_features.h"

namespace ZtGame {

// What one kind of level shows at its start and books and shows at its end. Only the window calls the steps.
class GameOverBase : public Object {
 public:
  GameOverBase(GameWindow& window, TileItemManager& tileItemManager);

  // The height of the board's lowest tiles above the slot bar.
  virtual float SlotMoveY();
  // At the window's creation.
  virtual void AwakeInit();
  // After the board was built and before it falls in.
  virtual void CreateSpecailTileItem();
  // Shows the header and the props.
  virtual void InitPage() = 0;
  // After each clear; declares the win, once, when board and bar are empty.
  virtual void GameProgressHandle();
  // Books the result, before the interstitial.
  virtual void GameFished(GameResult result) = 0;
  // Shows the result, after the interstitial.
  virtual void GameOver(GameResult result) = 0;

  // Whether a feature has as good as won the level, whatever the bar holds.
  bool IsWinCertain() { return FeatureTakes(&IFeatures::IsWinCertain); }
  void GameSucess() { EndGame(GameResult::Success); }
  void GameFailed() { EndGame(GameResult::Failed); }
  // Shows the gold collection's bar if the level has one.
  void InitCollectReward();

 protected:
  void AddFeature(std::unique_ptr<IFeatures> feature);
  // Offers a step to the features and answers whether one took it over.
  template <class Step, class... Args>
  bool FeatureTakes(Step step, Args... args) {
    return std::ranges::any_of(_features, [&](const auto& feature) { return std::invoke(step, *feature, args...); });
  }
  // Counts a fail and opens its dialog. Answers true for the run's first, which offers a revive.
  bool OpenFailDialog(TileGameType gameType);

  Ref<GameWindow> gameWindow;
  Ref<TileItemManager> tileManager;
  std::vector<std::unique_ptr<IFeatures>> _features;

 private:
  void EndGame(GameResult result);
};

}  // namespace ZtGame
