/*
 * Chooses which tiles to point out so that the player can finish a triple. FindHint first looks at
 * tiles with nothing on them and widens the choice to tiles under those only if the first set,
 * together with the bar, holds no triple. ChooseAmong then tries faces by how few tiles they lack,
 * and TakeIfRoom accepts the first one whose tiles fit. No state is kept between calls.
 */
#include "game/play/hints/hint_search.h"

#include <algorithm>
#include <climits>

#include "game/levelgen/rules/layout.h"
#include "game/play/props/prop_rules.h"

namespace ZtGame {
namespace {

using Tiles = std::vector<BoardTile>;

// Bar and candidates are counted together: a bar of {5, 5} and a single candidate with face 5
// already yield face 5.
std::vector<int> FacesWithTriple(std::span<const int> bar, const Tiles& tiles) {
  std::vector<int> faces(bar.begin(), bar.end());
  for (const BoardTile& tile : tiles) faces.push_back(tile.face);
  return FacesHeld(faces, kTilesPerTriple, INT_MAX);
}

// The first `count` tiles of the face, if there are so many and they fit into the bar with those that cover them.
std::vector<int> TakeIfRoom(const Tiles& candidates, int face, size_t count, int room) {
  // Each tile costs one slot plus one for each tile on top of it. With a room of 3, two tiles with
  // one cover each cost 4 and are refused; a cost equal to the room is accepted.
  std::vector<int> numbers;
  for (const BoardTile& tile : candidates) {
    if (tile.face != face || numbers.size() == count) continue;
    numbers.push_back(tile.number);
    room -= 1 + static_cast<int>(tile.upTiles.size());
  }
  return numbers.size() == count && room >= 0 ? numbers : std::vector<int>{};
}

// Pairs in the bar come first, then its single tiles, then any face.
std::vector<int> ChooseAmong(std::span<const int> bar, const Tiles& candidates, int room) {
  // For triples of three, the rounds look for faces held twice, once and not at all. The last
  // round needs FacesWithTriple, because FacesHeld over the bar cannot name a face that the bar
  // lacks.
  for (size_t lacking = 1; lacking <= kTilesPerTriple; ++lacking) {
    const int held = kTilesPerTriple - static_cast<int>(lacking);
    for (const int face : held > 0 ? FacesHeld(bar, held, held) : FacesWithTriple(bar, candidates)) {
      if (std::vector<int> hint = TakeIfRoom(candidates, face, lacking, room); !hint.empty()) return hint;
    }
  }
  return {};
}

}  // namespace

std::vector<int> FindHint(std::span<const int> bar, std::span<const BoardTile> usable, int room) {
  Tiles free;
  std::ranges::copy_if(usable, std::back_inserter(free), [](const BoardTile& tile) { return tile.upTiles.empty(); });
  // A triple among the free tiles settles the search, even if the room is too small for it and the
  // result is empty.
  if (!FacesWithTriple(bar, free).empty()) return ChooseAmong(bar, free, room);

  const auto isFree = [&](int number) { return std::ranges::count(free, number, &BoardTile::number) > 0; };
  Tiles near;
  // Free tiles qualify too, as a test over no covers is true, so a hint can mix both kinds. A tile
  // under an unusable one drops out.
  std::ranges::copy_if(usable, std::back_inserter(near),
                       [&](const BoardTile& tile) { return std::ranges::all_of(tile.upTiles, isFree); });
  // TakeIfRoom takes tiles in list order, so sorting by covers gives each face its cheapest tiles.
  // The number breaks ties and keeps the result repeatable.
  std::ranges::sort(near, {}, [](const BoardTile& tile) { return std::pair(tile.upTiles.size(), tile.number); });
  return ChooseAmong(bar, near, room);
}

}  // namespace ZtGame
