/*
 * Deals nine cards and plays them out one flip at a time. A flip draws an id, moves it from the
 * face-down list to the tray, and takes out a completed triple before the outcome is judged.
 * DealFlopCards deals its kinds in threes, so the last card of such a deal completes a triple and
 * leaves the tray empty.
 */
#include "game/lobby/activities/card_flip/flop_round.h"

#include <algorithm>
#include <numeric>

namespace ZtGame {
namespace {

using engine::RandomStream;

constexpr int kKindsInRound = 3;
constexpr int kTriple = 3;
constexpr int kFallbackKind = 1;

int AnyOf(const std::vector<int>& list, RandomStream& random) {
  return list.at(random.Range(0, static_cast<int>(list.size())));
}

int TakeKind(std::vector<int>& kinds) {
  if (kinds.empty()) return kFallbackKind;
  const int kind = engine::Random::Element(kinds);
  kinds.erase(std::ranges::find(kinds, kind));
  return kind;
}

}  // namespace

EnterFlopSmallGameData DealFlopCards(std::vector<int> kinds, float percent) {
  EnterFlopSmallGameData deal{.Percent = percent};
  for (int i = 0; i < kKindsInRound; ++i) deal.CardTypeId.insert(deal.CardTypeId.end(), kTriple, TakeKind(kinds));
  engine::Random::Shuffle(deal.CardTypeId);
  deal.CardIds.resize(deal.CardTypeId.size());
  std::iota(deal.CardIds.begin(), deal.CardIds.end(), 0);
  return deal;
}

std::optional<FlopFlip> FlopRound::Flip(RandomStream& random) {
  if (outcome_ != FlopOutcome::Open || deal_.CardIds.empty()) return std::nullopt;
  const int id = DrawCard(random);
  const int kind = KindOf(id);
  std::erase(deal_.CardIds, id);
  cardsInSelected_.insert(cardsInSelected_.begin() + FindTheFitPositionForCard(kind), id);

  FlopFlip flip{.id = id, .kind = kind, .tray = cardsInSelected_};
  if (std::vector<int> same = CountSameCard(kind); same.size() == kTriple) {
    for (const int gone : same) std::erase(cardsInSelected_, gone);
    flip.triple = std::move(same);
  }
  if (deal_.CardIds.empty()) outcome_ = FlopOutcome::Won;
  // Judged after a triple has left: with kinds 5, 5, 7 in the tray a third 5 leaves only the 7,
  // while another kind makes four and loses.
  if (cardsInSelected_.size() >= kTraySlots) outcome_ = FlopOutcome::Lost;
  flip.outcome = outcome_;
  return flip;
}

int FlopRound::DrawCard(RandomStream& random) const {
  const bool helps = static_cast<float>(random.Range(0, 100)) <= deal_.Percent;
  if (!helps || cardsInSelected_.empty()) return AnyOf(deal_.CardIds, random);
  // The tray holds one or two cards of this kind, and kinds are dealt in threes, so a match is
  // still face down.
  return FindCardIdFromCardIds(KindOf(AnyOf(cardsInSelected_, random)), random);
}

int FlopRound::FindCardIdFromCardIds(int kind, RandomStream& random) const {
  return AnyOf(OfKind(deal_.CardIds, kind), random);
}

int FlopRound::FindTheFitPositionForCard(int kind) const {
  const int length = static_cast<int>(cardsInSelected_.size());
  // Searched from the right: for a 5 and a tray of 5, 7 it returns 1, which gives 5, 5, 7 with the
  // newest 5 last.
  for (int slot = length; slot > 0; --slot) {
    if (KindOf(cardsInSelected_[slot - 1]) == kind) return slot;
  }
  return length;
}

std::vector<int> FlopRound::OfKind(std::vector<int> ids, int kind) const {
  std::erase_if(ids, [&](int id) { return KindOf(id) != kind; });
  return ids;
}

}  // namespace ZtGame
