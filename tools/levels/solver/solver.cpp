#include "tools/levels/solver/solver.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "tools/levels/solver/tactics.h"

namespace ZtGame {
namespace {

struct Effort {
  // The bar slots that a plan leaves unused.
  int reserve = 0;
  // The triples that a plan looks ahead.
  int horizon = std::numeric_limits<int>::max();
  int restarts = 0;
};

// Without chance, one plan reaches the end. With it, a short plan with slack outlives more surprises.
constexpr Effort kCertainEffort{.restarts = 60};
constexpr Effort kChanceEfforts[] = {{2, 6, 1}, {1, 6, 2}, {0, 6, 3}, {0, 2, 1}, {0, 1, 1}};
// A plan that ends at its horizon is renewed when it has fewer taps left.
constexpr size_t kShortestLookAhead = 9;
// A fresh start with other whims beats backing out of a deep dead end.
constexpr int kPositionsPerStart = 300;

// A depth-first search whose moves are whole triples, those that leave the bar emptiest first.
class Search {
 public:
  explicit Search(const Effort& effort) : effort_(effort) {}

  // The places to tap; empty when no plan was found.
  std::vector<int> Run(const Playfield& start) {
    for (int attempt = 0; attempt < effort_.restarts; ++attempt) {
      whim_ = attempt == 0 ? 0 : kWhim;
      seen_.clear();
      if (Extend(start, effort_.horizon)) return taps_;
      // The search ran out of positions, not of patience; a few more tries cover the ties.
      if (seen_.size() < kPositionsPerStart / 10) attempt += 4;
    }
    return {};
  }

 private:
  static constexpr int kSlotCost = 40;
  static constexpr int kKindCost = 20;
  static constexpr int kWhim = 90;

  struct Move {
    Playfield after;
    std::vector<int> taps;
    int cost = 0;
  };

  bool Extend(const Playfield& field, int horizon) {
    if (field.Won() || horizon == 0) return true;
    if (seen_.size() >= kPositionsPerStart) return false;
    if (!seen_.emplace(field.OnBoard(), field.ClosedSeaweed(), field.HiddenTiles()).second) return false;
    for (const Move& move : Moves(field)) {
      taps_.insert(taps_.end(), move.taps.begin(), move.taps.end());
      if (Extend(move.after, horizon - 1)) return true;
      taps_.resize(taps_.size() - move.taps.size());
    }
    return false;
  }

  std::vector<Move> Moves(const Playfield& field) {
    std::vector<TileSet> goals = ReachableTriples(field, field.Matchable(), Limit(field) - field.BarSize());
    // The tile that completes a triple may still be inside a shell.
    for (const BoardShape::Shell& shell : field.Shape().shells) {
      if (field.OnBoard().Has(shell.place)) goals.push_back(field.Shape().places[shell.place].dig | shell.blockers);
    }
    std::vector<Move> moves;
    moves.reserve(goals.size());
    for (const TileSet& goal : goals) {
      if (std::optional<Move> move = TapUntilTriple(field, goal)) moves.push_back(std::move(*move));
    }
    std::ranges::sort(moves, {}, [](const Move& move) { return std::tie(move.cost, move.taps); });
    return moves;
  }

  int Limit(const Playfield& field) const { return field.Slots() - effort_.reserve; }

  std::optional<Move> TapUntilTriple(const Playfield& field, const TileSet& goal) {
    Move move{field};
    for (bool cleared = false; !cleared && !move.after.Won();) {
      const std::optional<int> place = BestTap(move.after, goal, random_);
      if (!place || move.after.BarSize() >= Limit(move.after)) return std::nullopt;
      cleared = move.after.InBar(move.after.KindAt(*place)) == kTilesPerTriple - 1;
      move.after.Tap(*place);
      if (move.after.Lost()) return std::nullopt;
      move.taps.push_back(*place);
    }
    move.cost = Cost(move);
    return move;
  }

  // A full bar is bad, one of many kinds worse; tiles that many others wait for are worth taking early.
  int Cost(const Move& move) {
    const BoardShape& shape = move.after.Shape();
    int cost = kSlotCost * move.after.BarSize() + random_.Next(0, whim_);
    for (int kind = 0; kind < std::ssize(shape.faceOfKind); ++kind) cost += move.after.InBar(kind) > 0 ? kKindCost : 0;
    int burden = 0;
    for (const int place : move.taps) burden += shape.places[place].burden;
    return cost - burden / static_cast<int>(move.taps.size());
  }

  Effort effort_;
  SeededRandom random_{1};
  int whim_ = 0;
  std::set<std::tuple<TileSet, TileSet, int>> seen_;
  std::vector<int> taps_;
};

std::vector<int> MakePlan(const Playfield& field) {
  if (!field.HasChance()) {
    if (std::vector<int> taps = Search(kCertainEffort).Run(field); !taps.empty()) return taps;
  }
  for (const Effort& effort : kChanceEfforts) {
    if (std::vector<int> taps = Search(effort).Run(field); !taps.empty()) return taps;
  }
  SeededRandom ties(1);
  const std::optional<int> guess = BestTap(field, {}, ties);
  return guess ? std::vector{*guess} : std::vector<int>{};
}

}  // namespace

std::optional<int> Solver::NextTap(const Position& position) {
  const BoardShape shape(position);
  const std::optional<int> place = NextTap(Playfield(shape, position));
  return place ? std::optional(shape.places[*place].number) : std::nullopt;
}

std::optional<int> Solver::NextTap(const Playfield& field) {
  if (!PlanHolds(field)) {
    plan_.clear();
    for (const int place : MakePlan(field)) plan_.push_back(field.Shape().places[place].number);
  }
  if (plan_.empty()) return std::nullopt;
  const int place = field.Shape().PlaceOf(plan_.front());
  plan_.pop_front();
  return place;
}

bool Solver::PlanHolds(Playfield field) const {
  const bool hasChance = field.HasChance();
  for (const int number : plan_) {
    const int place = field.Shape().PlaceOf(number);
    if (place < 0 || !field.Tappable().Has(place)) return false;
    field.Tap(place);
    if (field.Lost() || (hasChance && field.BarSize() >= field.Slots() - 2)) return false;
  }
  return !plan_.empty() && (field.Won() || plan_.size() >= kShortestLookAhead);
}

bool SolverWins(const Position& position, int chanceSeed) {
  const BoardShape shape(position);
  Playfield field(shape, position);
  SeededRandom chance(chanceSeed);
  Solver solver;
  while (!field.Won() && !field.Lost()) {
    const std::optional<int> place = solver.NextTap(field);
    if (!place) return false;
    field.Tap(*place, &chance);
  }
  return field.Won();
}

}  // namespace ZtGame
