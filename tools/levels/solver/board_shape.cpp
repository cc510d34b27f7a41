/*
 * Turns a position into the fixed geometry that a play field reads: what lies on what, what hides
 * a face, and what must go before a tile can be tapped. The constructor makes the tiles' places,
 * links them through Cover, appends a place below each filled shell, and closes the dig sets last,
 * since these follow the finished links. Tiles keep the position's order as their index, which
 * Playfield relies on.
 */
#include "tools/levels/solver/board_shape.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "game/data/ids/ranges.h"

namespace ZtGame {
namespace {

// A tile that lies closer than this on both axes hides the face below it.
constexpr int kHidingOffset = 30;

// The set sorts and drops duplicates, so a kind is the rank of its face among the distinct ones.
std::vector<int> DistinctFaces(const Position& position) {
  std::set<int> faces(position.bar.begin(), position.bar.end());
  faces.insert(position.shellTypeList.begin(), position.shellTypeList.end());
  for (const PositionTile& tile : position.tiles) faces.insert(tile.face);
  return {faces.begin(), faces.end()};
}

}  // namespace

BoardShape::BoardShape(const Position& position) : faceOfKind(DistinctFaces(position)) {
  // A filled shell needs a second place for its mouth: 100 tiles with 3 such shells take 103.
  const auto shellCount = std::ranges::count_if(position.tiles, [](const auto& tile) { return tile.shellCount > 0; });
  if (std::ssize(position.tiles) + shellCount > TileSet::kCapacity) throw std::length_error("the board is too large");
  totalTiles = static_cast<int>(position.tiles.size() + position.bar.size() + position.shellTypeList.size());

  // All tiles need their place before the first link, as an upper tile may come later in the list.
  for (const PositionTile& tile : position.tiles) places.push_back({.number = tile.number, .x = tile.x, .y = tile.y});
  for (int place = 0; place < std::ssize(position.tiles); ++place) {
    const PositionTile& tile = position.tiles[place];
    for (const int number : tile.upTiles) {
      if (const int upper = PlaceOf(number); upper >= 0) Cover(place, upper);
    }
    if (tile.foam) foam.Add(place);
    if (EnumTileType::FishItem.IsIn(tile.face)) fishItems.Add(place);
    if (EnumTileType::Shell.IsIn(tile.face)) shellPlaces.Add(place);
  }
  for (const DealtSeaweed& seaweed : position.seaweed) {
    if (const int place = PlaceOf(seaweed.tile); place >= 0) seaweedOrder.push_back(place);
  }
  AddShellMouths(position);
  CloseDigSets();
}

int BoardShape::PlaceOf(int number) const {
  const auto place = std::ranges::find(places, number, &Place::number);
  return place == places.end() ? -1 : static_cast<int>(place - places.begin());
}

void BoardShape::Cover(int lower, int upper) {
  Place& below = places[lower];
  below.up.Add(upper);
  places[upper].down.Add(lower);
  if (std::abs(below.x - places[upper].x) < kHidingOffset && std::abs(below.y - places[upper].y) < kHidingOffset) {
    below.hiddenBy.Add(upper);
  }
}

void BoardShape::AddShellMouths(const Position& position) {
  const int tiles = static_cast<int>(position.tiles.size());
  for (int place = 0; place < tiles; ++place) {
    const PositionTile& tile = position.tiles[place];
    if (tile.shellCount <= 0) continue;
    shells.push_back({.place = place, .mouth = static_cast<int>(places.size())});
    // Tile 0 gives -1 and tile 5 gives -6, so mouths stay apart from tiles numbered from 0 up.
    places.push_back({.number = -1 - tile.number, .x = tile.x, .y = tile.y - kTileSpan});
  }
  for (Shell& shell : shells) {
    const Place& mouth = places[shell.mouth];
    for (int place = 0; place < std::ssize(places); ++place) {
      if (!TilesOverlap(places[place].x - mouth.x, places[place].y - mouth.y)) continue;
      shell.blockers.Add(place);
      if (place < tiles) Cover(place, shell.mouth);
    }
    // What waits for the shell also waits for the tiles that come out of it.
    places[shell.place].dig.Add(shell.mouth);
  }
}

void BoardShape::CloseDigSets() {
  const int count = static_cast<int>(places.size());
  for (bool grew = true; grew;) {
    grew = false;
    // Upper tiles mostly come later, so walking backwards settles in one or two passes.
    for (int place = count - 1; place >= 0; --place) {
      TileSet dig = places[place].dig;
      dig.Add(place);
      for (const int upper : places[place].up) dig = dig | places[upper].dig;
      grew |= dig != places[place].dig;
      places[place].dig = dig;
    }
  }
  for (const Place& place : places) {
    // A dig set includes its own place, so with C on B on A the burdens are 3 for C, 2 for B and 1
    // for A.
    for (const int upper : place.dig) ++places[upper].burden;
  }
}

}  // namespace ZtGame
