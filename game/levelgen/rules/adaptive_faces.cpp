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

}  // namespace

BoardFaces ReadBoardFaces(std::vector<int> bar, std::span<const BoardTile> board, int slots) {
  BoardFaces faces{.bar = std::move(bar), .slots = slots};
  std::vector<int> freeNumbers;
  for (const BoardTile& tile : board) {
    if (!tile.upTiles.empty()) continue;
    freeNumbers.push_back(tile.number);
    faces.free.push_back(tile.face);
  }
  for (const BoardTile& tile : board) {
    if (std::ranges::all_of(tile.upTiles, [&](int upper) { return Count(freeNumbers, upper) > 0; })) {
      faces.reachable.push_back(tile.face);
    }
  }
  return faces;
}

int HandleDynamicDifficulty::CalculateDangerousValue(const BoardFaces& board) {
  const int held = static_cast<int>(board.bar.size());
  if (held == 0) return 0;
  const bool nearlyFull = board.slots - held < 2;
  const auto isPair = [&](int face) { return Count(board.bar, face) == 2; };
  const auto makesTriple = [&](int face) { return Count(board.bar, face) + Count(board.reachable, face) >= 3; };
  const auto canClear = [&](int face) {
    if (isPair(face)) return Count(board.free, face) >= 1;
    return !nearlyFull && Count(board.bar, face) == 1 && Count(board.free, face) >= 2;
  };
  int score = held;
  if (std::ranges::none_of(board.bar, isPair)) ++score;
  if (nearlyFull) ++score;
  if (std::ranges::none_of(board.reachable, makesTriple) && std::ranges::none_of(board.bar, makesTriple)) ++score;
  return score + (std::ranges::any_of(board.bar, canClear) ? -1 : 1);
}

size_t HandleDynamicDifficulty::ClassOf(const BoardFaces& board, int face) {
  return std::min<size_t>(Count(board.bar, face) + Count(board.free, face), 3);
}

std::vector<int> HandleDynamicDifficulty::HandleTileDynamicDifficulty(const BoardFaces& board,
                                                                      std::span<const int> hidden, float progress,
                                                                      float winValue) {
  dangerousValue_ = CalculateDangerousValue(board);
  const FaceClasses<int> classes = CalculateTileDefine(board, hidden);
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
  probabilityValue_ = strength / kFullStrength * 0.4f + kEvenChance;
  const std::array chances{probabilityValue_, probabilityValue_, kEvenChance};
  for (size_t rank = 0; rank < chances.size(); ++rank) {
    const std::vector<int>& offered = classes[preference[rank]];
    const bool accepted = draw_() <= chances[rank] && !offered.empty();
    const bool isLast =
        std::all_of(preference.begin() + rank + 1, preference.end(), [&](size_t i) { return classes[i].empty(); });
    if (accepted || isLast) return offered;
  }
  return classes[preference.back()];
}

}  // namespace ZtGame
