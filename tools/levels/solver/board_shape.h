#pragma once

#include <vector>

#include "tools/levels/solver/position.h"
#include "tools/levels/solver/tile_set.h"

namespace ZtGame {

// What never changes while a position is played on. Places are indexed as the position's tiles, followed by one place
// below each shell for the tiles that come out of it.
struct BoardShape {
  struct Place {
    // The tile's number; negative for the place below a shell.
    int number = 0;
    int x = 0;
    int y = 0;
    TileSet up;
    TileSet down;
    // The place itself and all that must go before it can be tapped.
    TileSet dig;
    // The places whose tile leaves nothing of this one's face in sight.
    TileSet hiddenBy;
    // How many tiles wait for this one.
    int burden = 0;
  };

  struct Shell {
    int place = 0;
    int mouth = 0;
    // A free tile on any of these keeps the shell shut.
    TileSet blockers;
  };

  // Throws `std::length_error` for more places than a `TileSet` holds.
  explicit BoardShape(const Position& position);

  // The place of a tile number, or -1.
  int PlaceOf(int number) const;

  std::vector<Place> places;
  std::vector<Shell> shells;
  std::vector<int> seaweedOrder;
  TileSet shellPlaces;
  TileSet fishItems;
  TileSet foam;
  // The face of each kind; the play field counts tiles by kind.
  std::vector<int> faceOfKind;
  int totalTiles = 0;

 private:
  void Cover(int lower, int upper);
  void AddShellMouths(const Position& position);
  void CloseDigSets();
};

}  // namespace ZtGame
