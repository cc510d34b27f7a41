#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace ZtGame {

// A tile still on the board, with the numbers of the tiles that still lie on it.
struct BoardTile {
  int number = 0;
  int face = 0;
  std::vector<int> upTiles;
};

// What the adaptive choice sees of a level in play, as faces.
struct BoardFaces {
  // The bar without the tiles that are clearing.
  std::vector<int> bar;
  std::vector<int> free;
  // The free tiles and those that only free tiles cover.
  std::vector<int> reachable;
  int slots = 7;
};

BoardFaces ReadBoardFaces(std::vector<int> bar, std::span<const BoardTile> board, int slots);

// Candidates by how often their face shows in the bar and on free tiles: never, once, twice, more often.
template <class Candidate>
using FaceClasses = std::array<std::vector<Candidate>, 4>;

// Chooses the face of a tile that leaves a shell: one that hinders while the bar is safe, one that helps when not.
class HandleDynamicDifficulty {
 public:
  // `draw` yields a random value in [0, 1].
  explicit HandleDynamicDifficulty(std::function<float()> draw) : draw_(std::move(draw)) {}

  // The chosen class of the `hidden` faces, whose first is the one to use; empty only when `hidden` is.
  // `winValue` is the level's win/lose value.
  std::vector<int> HandleTileDynamicDifficulty(const BoardFaces& board, std::span<const int> hidden, float progress,
                                               float winValue);

  // How close the bar is to overflowing: its size, raised by a few points when no relief is in sight.
  static int CalculateDangerousValue(const BoardFaces& board);

  // Sorts candidates, faces or whatever `faceOf` takes a face from, into their classes.
  template <class Candidates, class FaceOf = std::identity>
  static auto CalculateTileDefine(const BoardFaces& board, const Candidates& candidates, FaceOf faceOf = {}) {
    FaceClasses<typename Candidates::value_type> classes;
    for (const auto& candidate : candidates)
      classes[ClassOf(board, std::invoke(faceOf, candidate))].push_back(candidate);
    return classes;
  }

  // What the last choice worked with, for the developer panel.
  int DangerousValue() const { return dangerousValue_; }
  float DifficultyValue() const { return difficultyValue_; }
  float ProbabilityValue() const { return probabilityValue_; }

 private:
  using Preference = std::array<size_t, 4>;

  static size_t ClassOf(const BoardFaces& board, int face);
  std::vector<int> HandleLessZero(const FaceClasses<int>& classes, float value);
  std::vector<int> HandleMoreZero(const FaceClasses<int>& classes, float value);
  std::vector<int> Choose(const FaceClasses<int>& classes, const Preference& preference, float strength);

  std::function<float()> draw_;
  int dangerousValue_ = 0;
  float difficultyValue_ = 0;
  float probabilityValue_ = 0;
};

}  // namespace ZtGame
