#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "game/lobby/activities/card_flip/flop_round.h"
#include "game/lobby/activities/card_flip/flop_states.h"
#include "game/prelude.h"

namespace ZtGame {

class FlopSmallGameView;

// Frames the card flip's board with a title and the button that its state calls for.
class FlopGameNodeView : public Component {
 public:
  std::function<void(bool won)> OnFlopGameResult;
  // Answers the deal of the next round.
  std::function<EnterFlopSmallGameData()> GetCardInfomationAction;

  // Every state starts with a fresh board.
  void SetStateData(EnumFlopGameState state);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void ShowBoard(EnumFlopGameState state);
  void ShowButton(EnumFlopGameState state);
  Node& Reveal(std::string_view button, bool fadeIn);

  void OnTouchToGameLevel();
  void OnUseHeartToExchangeHeart() { SetStateData(EnumFlopGameState::Playing); }
  void OnUseAdToExchangeHeart();
  void OnBackToLobbyHome();
  void OnTest() { Report(true); }
  void Report(bool won) const;

  Ref<FlopSmallGameView> board_;
  Ref<Node> buttons_;
};

}  // namespace ZtGame
