/*
 * Chooses the face ids for a board from a table of faces with unlock levels and themes. One path
 * picks a fresh set for a level, the other repairs a given list until it has the wanted length.
 * Nothing is random: the order of the table decides.
 */
#include "game/levelgen/rules/face_pick.h"

#include <algorithm>

namespace ZtGame {
namespace {

using Rows = std::vector<const TileFillConfig*>;

// The first face of each theme; themes of a single face lead.
Rows OnePerTheme(const Rows& unlocked) {
  Rows single;
  Rows shared;
  for (const TileFillConfig* face : unlocked) {
    const auto countIn = [&](const Rows& rows) {
      return std::ranges::count(rows, face->TileTheme, &TileFillConfig::TileTheme);
    };
    // Themes A, B, A, C give B, C and then the first A.
    if (countIn(unlocked) == 1) {
      single.push_back(face);
    } else if (countIn(shared) == 0) {
      shared.push_back(face);
    }
  }
  single.insert(single.end(), shared.begin(), shared.end());
  return single;
}

}  // namespace

std::optional<std::vector<int>> PickFaces(std::span<const TileFillConfig> table, int level, int count) {
  Rows offered;
  for (const TileFillConfig& face : table) {
    if (face.UnLockLevel <= level) offered.push_back(&face);
  }
  if (count < std::ssize(offered)) offered = OnePerTheme(offered);
  // Thinning out themes can itself cause the shortage: 4 wanted from 5 faces of 2 themes gives
  // none.
  if (count > std::ssize(offered)) return std::nullopt;
  std::vector<int> faces;
  for (int i = 0; i < count; ++i) faces.push_back(offered[i]->Id);
  return faces;
}

std::vector<int> FirstFaces(std::span<const TileFillConfig> table, int count) {
  std::vector<int> faces;
  for (int i = 0; i < count && i < std::ssize(table); ++i) faces.push_back(table[i].Id);
  return faces;
}

std::vector<int> CompleteFaces(std::vector<int> faces, std::span<const TileFillConfig> table, int count) {
  std::erase_if(faces, [&](int face) { return face > std::ssize(table); });
  // One row more than needed is taken and tried from the back. Faces 1, 2 completed to 4 from ids
  // 1 to 6 become 1, 2, 5, 4.
  const std::vector<int> spare = FirstFaces(table, count + 1);
  for (auto face = spare.rbegin(); face != spare.rend() && std::ssize(faces) < count; ++face) {
    if (std::ranges::count(faces, *face) == 0) faces.push_back(*face);
  }
  return faces;
}

}  // namespace ZtGame
