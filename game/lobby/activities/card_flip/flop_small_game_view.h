#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/lobby/activities/card_flip/flop_round.h"
#include "game/prelude.h"

namespace ZtGame {

// The card flip's board: three fanned columns of face-down cards above a tray. It shows what a `FlopRound` decides.
class FlopSmallGameView : public Component {
 public:
  using CardAction = std::function<void(Node& card)>;

  // Runs once a round, when the decided board has faded away.
  std::function<void(bool won)> OnGameOverAction;

  // Lays out nine covered cards and empties the tray.
  void InitNewGame(bool showCards);
  void SetEnterData(EnterFlopSmallGameData deal) { round_ = FlopRound(std::move(deal)); }
  // Uncovers the lowest card of each column for play.
  void SetTouchEnable();
  // The same, but a tap does `action` in place of a flip.
  void SetTouchEnableWithAction(const CardAction& action);

  const FlopRound& Round() const { return round_; }

 private:
  struct TrayCard {
    Ref<Node> node;
    Tween move;
  };

  void OnCreate() override { tray_ = GetNode().At("poolNode"); }
  void LayOutCards(Node& tiles);
  void Uncover(std::size_t column, const CardAction& action);
  void SetTileTouchable(Node& card, const CardAction& action);
  void OnTouchTile(Node& card);
  void TurnOver(Node& card, const FlopFlip& flip);
  void Arrange(const std::vector<int>& ids);
  void OnLanded(const FlopFlip& flip);
  void OnRemoveSameCardId(const std::vector<int>& ids);
  void Shatter(Node& card);
  void EndRound(bool won);
  Vec2 GetLocalPositionWithIndex(int slot) const;

  FlopRound round_;
  Ref<Node> tiles_;
  Ref<Node> tray_;
  // The covered cards of each column; the last is the next to be uncovered.
  std::array<std::vector<Ref<Node>>, 3> columns_;
  std::map<int, TrayCard> trayCards_;
  // Of the board against the design width; it scales the cards.
  float widthScale_ = 1;
};

}  // namespace ZtGame
