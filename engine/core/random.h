#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

// A small, fast generator whose sequence depends only on its seed.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // From [min, max); `min` when that range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From [0, 1).
  float Value();

 private:
  std::uint64_t state_;
};

// The source of every unseeded draw. Tests and the driver seed it; otherwise it differs from run to run.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Stream();
// A second stream for particles and the like, so that decoration never changes the draws of play.
RandomStream& Cosmetic();

// From [min, max); `min` when that range is empty.
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline float Value() { return Stream().Value(); }

// One element of a list; throws when it is empty.
template <class List>
decltype(auto) Element(List& list) {
  if (std::empty(list)) throw std::out_of_range("a random element of an empty list");
  return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace engine
