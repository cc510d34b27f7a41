#include "tools/levels/solver/simple_player.h"

#include <algorithm>

#include "tools/levels/solver/tactics.h"

namespace ZtGame {
namespace {

// Under more tiles than this, too little of a face shows.
constexpr int kMostTilesOnVisibleFace = 2;

// The free tiles, and those that peek out from under free tiles.
TileSet VisibleTiles(const Playfield& field) {
  const BoardShape& shape = field.Shape();
  TileSet peeking;
  for (const int place : field.Free()) peeking = peeking | shape.places[place].down;
  TileSet visible = field.Free();
  for (const int place : (peeking & field.OnBoard()) - shape.foam) {
    const TileSet up = shape.places[place].up & field.OnBoard();
    const bool shows = (up - field.Free()).Empty() && (up & shape.places[place].hiddenBy).Empty();
    if (shows && up.Size() <= kMostTilesOnVisibleFace) visible.Add(place);
  }
  return visible & field.Matchable();
}

// The tiles of the triple that takes the fewest taps; empty when none is in sight.
TileSet NearestTriple(const Playfield& field, SeededRandom& random) {
  std::vector<TileSet> triples = ReachableTriples(field, VisibleTiles(field), field.Slots() - field.BarSize());
  if (triples.empty()) return {};
  random.Shuffle(triples);
  return std::ranges::min(triples, {}, &TileSet::Size);
}

bool Wins(Playfield field, SeededRandom& random) {
  TileSet goal;
  while (!field.Won() && !field.Lost()) {
    if (field.HasChance() || (goal & field.Tappable()).Empty()) goal = NearestTriple(field, random);
    const std::optional<int> place = BestTap(field, goal, random);
    if (!place) return false;
    field.Tap(*place, &random);
  }
  return field.Won();
}

}  // namespace

float SimpleWinRate(const Position& position, int games, SeededRandom& random) {
  const BoardShape shape(position);
  const Playfield start(shape, position);
  int wins = 0;
  for (int game = 0; game < games; ++game) wins += Wins(start, random) ? 1 : 0;
  return static_cast<float>(wins) / static_cast<float>(games);
}

}  // namespace ZtGame
