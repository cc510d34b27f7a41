/*
 * Serves random numbers from two seeded generators held in one singleton. `Seed` replaces both in
 * place, so one seed fixes both sequences and references to the streams stay good.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/singleton.h"

namespace engine {
namespace {

struct Streams : Singleton<Streams> {
  RandomStream play{std::random_device()()};
  // Seeded by the first draw of `play`, which must therefore be declared before it.
  RandomStream cosmetic{play.Next()};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, since the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

void Random::Seed(std::uint64_t seed) {
  Stream() = RandomStream(seed);
  Cosmetic() = RandomStream(Stream().Next());
}

RandomStream& Random::Stream() { return Streams::Instance().play; }
RandomStream& Random::Cosmetic() { return Streams::Instance().cosmetic; }

}  // namespace engine
