/*
 * Chooses which faces to offer according to how close the player is to losing. The board is first
 * reduced to the faces in the bar, the free ones and those within two layers; from these a danger
 * value is scored, which decides whether the choice leans towards hindering or helping. Except at
 * the greatest danger the lean is only a likelihood: classes of faces are offered in order of
 * preference, and draws decide which is taken.
 */
#include "game/levelgen/rules/adaptive_faces.h"

#include <algorithm>

namespace ZtGame {
namespace {

// The value at which a preference is at its strongest.
constexpr float kFullStrength = 10;
// From this progress on, the player's record decides between helping and hindering.
constexpr float kLateProgress = 0.7f;
constexpr float kEvenChance = 0.5f;

auto Count(const std::vector<int>& faces, int face) { return std::ranges::count(faces, face); }

// The faces that occur exactly `count` times, or that often and more, each once.
std::vector<int> GetCountList(const std::vector<int>& faces, int count, bool atLeast) {
  std::vector<int> found;
  for (const int face : faces) {
    const auto copies = Count(faces, face);
    if ((atLeast ? copies >= count : copies == count) && Count(found, face) == 0) found.push_back(face);
  }
  return found;
}

// The faces of the free tiles and of those that only free tiles cover.
std::vector<int> CaculateTwoLayerTile(std::span<const BoardTile> board) {
  std::vector<int> freeNumbers;
  for (const BoardTile& tile : board) {
    if (tile.upTiles.empty()) freeNumbers.push_back(tile.number);
  }
  const auto isFree = [&](int number) { return Count(freeNumbers, number) > 0; };
  std::vector<int> faces;
  for (const BoardTile& tile : board) {
    // Holds also for a tile with nothing on it, so free tiles are included.
    if (std::ranges::all_of(tile.upTiles, isFree)) faces.push_back(tile.face);
  }
  return faces;
}

// Whether free tiles complete a triple with a face of which the bar holds `held`.
bool CanComplete(const BoardFaces& board, int held) {
  // A face held twice needs one free copy, a face held once needs two.
  return std::ranges::any_of(GetCountList(board.bar, held, false),
                             [&](int face) { return held + Count(board.free, face) >= 3; });
}

}  // namespace

BoardFaces ReadBoardFaces(std::vector<int> bar, std::span<const BoardTile> board, int slots) {
  BoardFaces faces{.bar = std::move(bar), .reachable = CaculateTwoLayerTile(board), .slots = slots};
  for (const BoardTile& tile : board) {
    if (tile.upTiles.empty()) faces.free.push_back(tile.face);
  }
  return faces;
}

// Starts from the number of tiles held and adds a point for each bad sign. With 7 slots, three
// different faces held, no triple in reach and no relief, it is 3 + 1 + 1 + 1 = 6. If two free
// tiles match a held face, the triple is in reach as well, and it is 3 + 1 - 1 = 3.
int HandleDynamicDifficulty::CalculateDangerousValue(const BoardFaces& board) {
  const int held = static_cast<int>(board.bar.size());
  if (held == 0) return 0;
  const bool nearlyFull = board.slots - held < 2;
  std::vector<int> inReach = board.reachable;
  inReach.insert(inReach.end(), board.bar.begin(), board.bar.end());

  int score = held;
  if (GetCountList(board.bar, 2, false).empty()) ++score;
  if (nearlyFull) ++score;
  if (GetCountList(inReach, 3, true).empty()) ++score;
  // With one slot left the two missing copies of a face held once would not fit, so only pairs
  // count as relief then.
  const bool reliefInSight = CanComplete(board, 2) || (!nearlyFull && CanComplete(board, 1));
  return score + (reliefInSight ? -1 : 1);
}

size_t HandleDynamicDifficulty::ClassOf(const BoardFaces& board, int face) {
  // Two copies in the bar and two free ones make 4, which is capped to class 3.
  return std::min<size_t>(Count(board.bar, face) + Count(board.free, face), 3);
}

std::vector<int> HandleDynamicDifficulty::HandleTileDynamicDifficulty(const BoardFaces& board,
                                                                      std::span<const int> hidden, float progress,
                                                                      float winValue) {
  dangerousValue_ = CalculateDangerousValue(board);
  const FaceClasses<int> classes = CalculateTileDefine(board, hidden);
  // With 7 slots, a danger of 0 to 4 hinders, 5 and 6 look at progress and record, and 7 or more
  // helps without a draw. A danger of 2 gives 2 - 10 = -8.
  if (dangerousValue_ < board.slots - 2) {
    difficultyValue_ = static_cast<float>(dangerousValue_) - kFullStrength;
    return HandleLessZero(classes, difficultyValue_);
  }
  if (dangerousValue_ >= board.slots) {
    for (const size_t helpful : {2, 1, 3}) {
      if (!classes[helpful].empty()) return classes[helpful];
    }
    return classes[0];
  }
  if (progress < kLateProgress) {
    // Help fades as progress grows: 0.3 gives a strength of 7, 0.6 gives 4.
    difficultyValue_ = kFullStrength - kFullStrength * progress;
    return HandleMoreZero(classes, difficultyValue_);
  }
  return winValue >= 0 ? HandleMoreZero(classes, winValue) : HandleLessZero(classes, winValue);
}

std::vector<int> HandleDynamicDifficulty::HandleLessZero(const FaceClasses<int>& classes, float value) {
  return Choose(classes, {0, 1, 2, 3}, -value);
}

std::vector<int> HandleDynamicDifficulty::HandleMoreZero(const FaceClasses<int>& classes, float value) {
  return Choose(classes, {2, 1, 3, 0}, value);
}

// Offers the classes in turn; one is taken when its draw succeeds or when nothing is left after it.
std::vector<int> HandleDynamicDifficulty::Choose(const FaceClasses<int>& classes, const Preference& preference,
                                                 float strength) {
  // Strength 0 gives 0.5 and strength 10 gives 0.9; the third class has an even chance at any
  // strength.
  probabilityValue_ = strength / kFullStrength * 0.4f + kEvenChance;
  const std::array chances{probabilityValue_, probabilityValue_, kEvenChance};
  for (size_t rank = 0; rank < chances.size(); ++rank) {
    const std::vector<int>& offered = classes[preference[rank]];
    // The draw stands first, so an empty class uses one up too.
    const bool accepted = draw_() <= chances[rank] && !offered.empty();
    const bool isLast =
        std::all_of(preference.begin() + rank + 1, preference.end(), [&](size_t i) { return classes[i].empty(); });
    // A class that lost its draw is still returned when the rest are empty, so the result is empty
    // only if all four classes are.
    if (accepted || isLast) return offered;
  }
  return classes[preference.back()];
}

}  // namespace ZtGame
