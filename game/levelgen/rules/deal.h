#pragma once

#include <vector>

namespace ZtGame {

// The face of a tile that no fill has reached.
inline constexpr int kNoFace = 0;

// One face kind of a fill; for a shell, `groupCount` is the number of extra tiles that it hides.
struct TileTypeInfo {
  int typeId = 0;
  int groupCount = 0;
  int tileCount = 0;

  bool operator==(const TileTypeInfo&) const = default;
};

struct DealtSeaweed {
  int tile = 0;
  bool open = false;

  bool operator==(const DealtSeaweed&) const = default;
};

// A layout tile that became a shell, and how many tiles come out of it.
struct DealtShell {
  int tile = 0;
  int count = 0;

  bool operator==(const DealtShell&) const = default;
};

// Everything that a fill decides about a board. Tiles are named by their number in the layout.
struct Deal {
  // The face of every layout tile; a shell's entry is its shell face.
  std::vector<int> faces;
  // The faces hidden in shells, those of the tiles that the shells replaced included.
  std::vector<int> shellTypeList;
  // The special elements, each in the order of its placement.
  std::vector<int> foam;
  std::vector<DealtSeaweed> seaweed;
  std::vector<DealtShell> shells;
  std::vector<int> squids;
  int squidId = 0;
  // The seed and the number of face kinds that the fill used.
  int seed = 0;
  int kinds = 0;

  bool operator==(const Deal&) const = default;
};

}  // namespace ZtGame
