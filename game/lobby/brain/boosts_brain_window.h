#pragma once

#include <optional>
#include <vector>

#include "game/lobby/brain/brain_clearing.h"
#include "game/lobby/brain/brain_rise.h"
#include "game/play/brain/brain_board.h"
#include "game/play/brain/brain_tile_item.h"

namespace ZtGame {

// Runs one brain-training game: five columns rise towards the fail line while the player clears triples from them.
// It ends by posting E_NOTIFY_BRAIN_TRAIN_GAME_OVER.
class BoostsBrainWindow : public Component {
 public:
  // Whether taps on tiles count: from the end of the opening to the end of the game.
  bool IsRising() const { return state_ == State::Rising; }

  // These end the game at once, whatever is on the board.
  void GamePass();
  void GameFail();

 private:
  enum class State { Opening, Rising, Over };

  void OnFirstFrame() override;
  void InitComponent();
  bool Deal();
  void HandleTileItemCreate();
  Task<> StartGame();
  Task<> WhileSettingsAreOpen();
  Task<> OpenSetDialog();

  void OnTileClick(int tile);
  Task<> HandleTileRemove(BrainBoard::Triple triple);
  void HandleTileDrop(int column);

  void GameResultHandle();
  float HighestColumn() const;
  void StopGame();
  void GameOver(bool isSuccess);
  void LogLevelEvent(std::string_view what) const;

  BrainGameLevelConfig levelBrainConfig_;
  std::optional<BrainBoard> board_;
  // By tile number.
  std::vector<Ref<BrainTileItem>> tiles_;
  State state_ = State::Opening;
  float dangerRowsPosY_ = 0;
  Task<> opening_;
  Tween check_;

  Ref<Node> tileRoot_;
  Ref<Node> endImage_;
  Ref<Node> startTip_;
  Ref<Node> warning_;
  Ref<BrainRise> rise_;
  Ref<BrainClearing> clearing_;
};

}  // namespace ZtGame
