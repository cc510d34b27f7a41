#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZtGame {

// Knuth's subtractive generator. Stored and served seeds name boards, so its sequence must never change.
class SeededRandom {
 public:
  explicit SeededRandom(int32_t seed);

  // A value in [min, max), or `min` for an empty range; either way one value of the sequence is consumed.
  int Next(int min, int max);

  // A position in a list of `size` elements.
  size_t NextIndex(size_t size) { return static_cast<size_t>(Next(0, static_cast<int>(size))); }

  // A value in [0, 1].
  float NextFloat();

  // Removes a random element from a list that is not empty.
  template <class T>
  T Take(std::vector<T>& pool) {
    const auto chosen = pool.begin() + static_cast<std::ptrdiff_t>(NextIndex(pool.size()));
    T value = *chosen;
    pool.erase(chosen);
    return value;
  }

  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (size_t size = list.size(); size > 1; --size) std::swap(list[size - 1], list[NextIndex(size)]);
  }

 private:
  double Sample();

  // Entry 0 is unused.
  std::array<int32_t, 56> table_{};
  size_t first_ = 0;
  size_t second_ = 21;
};

}  // namespace ZtGame
