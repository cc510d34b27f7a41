#include "game/play/props/prop_rules.h"

#include <algorithm>
#include <climits>

#include "engine/core/random.h"
#include "game/levelgen/rules/adaptive_faces.h"
#include "game/play/tiles/tile_basics.h"

namespace ZtGame {
namespace {

using engine::Random::Element;
// Tiles, each standing for its face.
using Tiles = std::vector<int*>;

constexpr size_t kHelpedTiles = 3;
// From this many tiles in the bar, a shuffle sees to it that one of them can be matched.
constexpr size_t kCrowdedBar = 4;

template <class Test>
Tiles TilesOf(std::span<int> faces, Test test) {
  Tiles tiles;
  for (int& face : faces) {
    if (test(face)) tiles.push_back(&face);
  }
  return tiles;
}

Tiles TilesOf(std::span<int> faces) {
  return TilesOf(faces, [](int) { return true; });
}

int* TakeRandom(Tiles& tiles) {
  int* tile = Element(tiles);
  std::erase(tiles, tile);
  return tile;
}

bool Exchange(int& a, int& b) {
  if (IsSpecialFace(a) || IsSpecialFace(b)) return false;
  std::swap(a, b);
  return true;
}

// Faces of which two are within reach help most, then those with one.
Tiles& HandleMoreZero(FaceClasses<int*>& classes) {
  auto& [unseen, once, twice, often] = classes;
  if (!twice.empty()) return twice;
  if (!once.empty()) return once;
  if (!often.empty() && !unseen.empty()) return engine::Random::Value() <= 0.5f ? often : unseen;
  return often.empty() ? unseen : often;
}

// Gives a free tile the face of the first tile of `source`, which is then used up.
void ChangeValue(Tiles& source, int& face) {
  if (!source.empty() && Exchange(*source.front(), face)) source.erase(source.begin());
}

void RaiseHelpfulFaces(std::span<const int> bar, std::span<int> free, std::span<int> covered) {
  const BoardFaces board{.bar = {bar.begin(), bar.end()}, .free = {free.begin(), free.end()}};
  auto classes = HandleDynamicDifficulty::CalculateTileDefine(board, TilesOf(covered), [](int* face) { return *face; });
  for (int& face : free.first(std::min(free.size(), kHelpedTiles))) ChangeValue(HandleMoreZero(classes), face);
}

// Exchanges the faces in random pairs.
void ChangeItemListValue(std::span<int> faces) {
  for (Tiles tiles = TilesOf(faces); tiles.size() >= 2;) {
    int& first = *tiles.front();
    tiles.erase(tiles.begin());
    Exchange(first, *TakeRandom(tiles));
  }
}

void ChangeTopBottom(Tiles& top, Tiles& bottom) {
  int& raised = *TakeRandom(bottom);
  Exchange(raised, *TakeRandom(top));
}

void RaiseBarFace(std::span<const int> bar, std::span<int> free, std::span<int> covered) {
  const std::vector<int> pairs = FacesHeld(bar, 2, 2);
  const std::vector<int> choices = pairs.empty() ? FacesHeld(bar, 1, 1) : pairs;
  if (choices.empty()) return;
  const int wanted = Element(choices);
  const int lacking = pairs.empty() ? 2 : 1;
  if (std::ranges::count(free, wanted) >= lacking) return;
  Tiles top = TilesOf(free, [&](int face) { return face != wanted; });
  Tiles bottom = TilesOf(covered, [&](int face) { return face == wanted; });
  for (int i = 0; i < lacking && !top.empty() && !bottom.empty(); ++i) ChangeTopBottom(top, bottom);
}

}  // namespace

std::vector<int> FacesHeld(std::span<const int> faces, int least, int most) {
  std::vector<int> held;
  for (const int face : faces) {
    const auto count = std::ranges::count(faces, face);
    if (count >= least && count <= most && std::ranges::count(held, face) == 0) held.push_back(face);
  }
  return held;
}

std::vector<int> RemainTileType(std::span<const int> board) {
  std::vector<int> faces = FacesHeld(board, 1, INT_MAX);
  std::erase_if(faces, IsSpecialFace);
  return faces;
}

std::optional<WandTarget> DataRid(std::span<const int> bar, std::span<const int> board) {
  if (const std::vector<int> pairs = FacesHeld(bar, 2, INT_MAX); !pairs.empty()) return WandTarget{Element(pairs), 1};
  if (!bar.empty()) return WandTarget{Element(bar), 2};
  const std::vector<int> faces = RemainTileType(board);
  if (faces.empty()) return std::nullopt;
  return WandTarget{Element(faces), 3};
}

void ShuffleFaces(std::span<const int> bar, std::span<int> free, std::span<int> covered) {
  RaiseHelpfulFaces(bar, free, covered);
  ChangeItemListValue(free);
  ChangeItemListValue(covered);
  if (bar.size() >= kCrowdedBar) RaiseBarFace(bar, free, covered);
}

std::vector<engine::Vec2> CalculateChangePath(std::span<const engine::Vec2> waypoints, engine::Vec2 dice) {
  // The second round runs up to the last waypoint that is nearer to the dice than the first, or else all the way.
  size_t secondRound = waypoints.size() + 1;
  for (size_t i = 1; i < waypoints.size(); ++i) {
    if (glm::distance(dice, waypoints[i]) < glm::distance(dice, waypoints[0])) secondRound = i;
  }
  std::vector<engine::Vec2> path;
  for (size_t i = 0; !waypoints.empty() && i < waypoints.size() + secondRound; ++i) {
    path.push_back(waypoints[i % waypoints.size()]);
  }
  path.emplace_back(0);
  return path;
}

}  // namespace ZtGame
