#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace ZtGame {

// The deal of one round. A card's id is not its place on the board: which card turns up is drawn at the flip.
struct EnterFlopSmallGameData {
  std::vector<int> CardIds;     // still face down
  std::vector<int> CardTypeId;  // the kind of each card, by id
  float Percent = 0;            // how often a flip is made to match a kind in the tray
};

// Three cards each of three kinds drawn from `kinds`, shuffled.
EnterFlopSmallGameData DealFlopCards(std::vector<int> kinds, float percent);

enum class FlopOutcome { Open, Won, Lost };

// What one flip did.
struct FlopFlip {
  int id = 0;
  int kind = 0;
  std::vector<int> tray;    // with the new card in its slot, before a triple leaves
  std::vector<int> triple;  // the ids that vanish, the new one last; mostly empty
  FlopOutcome outcome = FlopOutcome::Open;
};

// The rules of a round: flipped cards gather in a tray, three of a kind vanish, and a fourth card that stays loses.
class FlopRound {
 public:
  static constexpr int kTraySlots = 4;

  explicit FlopRound(EnterFlopSmallGameData deal = {}) : deal_(std::move(deal)) {}

  // Nothing once the round is decided, or when no cards were dealt.
  std::optional<FlopFlip> Flip(engine::RandomStream& random);

  FlopOutcome Outcome() const { return outcome_; }
  // Card ids, from left to right.
  const std::vector<int>& Tray() const { return cardsInSelected_; }
  int KindOf(int id) const { return deal_.CardTypeId.at(id); }

 private:
  int DrawCard(engine::RandomStream& random) const;
  int FindCardIdFromCardIds(int kind, engine::RandomStream& random) const;
  std::vector<int> CountSameCard(int kind) const { return OfKind(cardsInSelected_, kind); }
  int FindTheFitPositionForCard(int kind) const;
  std::vector<int> OfKind(std::vector<int> ids, int kind) const;

  EnterFlopSmallGameData deal_;
  std::vector<int> cardsInSelected_;
  FlopOutcome outcome_ = FlopOutcome::Open;
};

}  // namespace ZtGame
