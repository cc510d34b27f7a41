/*
 * Fills a table of 55 numbers from the seed, then draws each value as the difference of two
 * entries and writes it back over the first. Each draw changes the state for later ones, so one
 * call more or fewer shifts the rest of the sequence.
 */
#include "game/levelgen/rules/seeded_random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace ZtGame {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedConstant = 161803398;
constexpr size_t kTableSize = 55;
constexpr int kMixingRounds = 4;

// Seeds above the seed constant overflow here; the wrapped result is part of the sequence.
int32_t WrappingDifference(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lift(int32_t value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
  // The lowest int has no positive counterpart, so it is replaced. Seeds 7 and -7 give the same
  // sequence.
  int32_t previous = kSeedConstant - (seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed));
  int32_t current = 1;
  table_[kTableSize] = previous;
  for (size_t i = 1; i < kTableSize; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill entries 1 to 54 once each.
    int32_t& entry = table_[21 * i % kTableSize];
    entry = current;
    current = Lift(WrappingDifference(previous, current));
    previous = entry;
  }
  for (int round = 0; round < kMixingRounds; ++round) {
    for (size_t i = 1; i <= kTableSize; ++i) {
      table_[i] = Lift(WrappingDifference(table_[i], table_[1 + (i + 30) % kTableSize]));
    }
  }
}

int SeededRandom::Next(int min, int max) {
  if (min > max) throw std::invalid_argument("SeededRandom::Next: min is above max");
  return static_cast<int>(min + static_cast<int64_t>(Sample() * (static_cast<double>(max) - min)));
}

float SeededRandom::NextFloat() { return static_cast<float>(Sample()); }

double SeededRandom::Sample() {
  first_ = first_ % kTableSize + 1;
  second_ = second_ % kTableSize + 1;
  int32_t value = WrappingDifference(table_[first_], table_[second_]);
  // The modulus itself would make the sample 1 and let `Next` return `max`.
  if (value == kModulus) --value;
  table_[first_] = Lift(value);
  return static_cast<double>(table_[first_]) / kModulus;
}

}  // namespace ZtGame
