/*
 * Keeps a set of small integers as bits in three 64-bit words, so that union, difference and size
 * need just a few word operations. A range-for visits the members in rising order: Iterator asks
 * FirstFrom for the next set bit until it gets kCapacity, which marks the end. Has, Add and Remove
 * take indexes from 0 to 191 and do not check them.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace ZtGame {

// A set of a board's tiles, by index.
class TileSet {
 public:
  static constexpr int kCapacity = 192;

  class Iterator {
   public:
    Iterator(const TileSet& set, int from) : set_(set), tile_(set.FirstFrom(from)) {}
    int operator*() const { return tile_; }
    void operator++() { tile_ = set_.FirstFrom(tile_ + 1); }
    bool operator!=(const Iterator& other) const { return tile_ != other.tile_; }

   private:
    // Refers to the set without copying it, so the set must outlive the loop.
    const TileSet& set_;
    int tile_;
  };

  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, kCapacity}; }

  bool Has(int tile) const { return (words_[tile / kWordBits] & Bit(tile)) != 0; }
  void Add(int tile) { words_[tile / kWordBits] |= Bit(tile); }
  void Remove(int tile) { words_[tile / kWordBits] &= ~Bit(tile); }
  // Spells out the three words, as Size does, so a change of kCapacity must be carried into both.
  bool Empty() const { return (words_[0] | words_[1] | words_[2]) == 0; }
  int Size() const { return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]); }

  TileSet operator&(const TileSet& other) const {
    return Combine(other, [](auto a, auto b) { return a & b; });
  }
  TileSet operator|(const TileSet& other) const {
    return Combine(other, [](auto a, auto b) { return a | b; });
  }
  TileSet operator^(const TileSet& other) const {
    return Combine(other, [](auto a, auto b) { return a ^ b; });
  }
  TileSet operator-(const TileSet& other) const {
    return Combine(other, [](auto a, auto b) { return a & ~b; });
  }
  auto operator<=>(const TileSet&) const = default;

 private:
  static constexpr int kWordBits = 64;

  static uint64_t Bit(int tile) { return uint64_t{1} << (tile % kWordBits); }

  int FirstFrom(int tile) const {
    // Goes on at the start of the next word: from 70 the step is 64 - 6 = 58, which gives 128.
    for (; tile < kCapacity; tile += kWordBits - tile % kWordBits) {
      // The shift drops the bits below `tile`, so the count is relative to it: from 66 with bit 70
      // set it finds 4, and 66 + 4 = 70.
      const uint64_t rest = words_[tile / kWordBits] >> (tile % kWordBits);
      if (rest != 0) return tile + std::countr_zero(rest);
    }
    return kCapacity;
  }

  template <class Operation>
  TileSet Combine(const TileSet& other, Operation operation) const {
    TileSet result;
    for (size_t i = 0; i < words_.size(); ++i) result.words_[i] = operation(words_[i], other.words_[i]);
    return result;
  }

  std::array<uint64_t, kCapacity / kWordBits> words_{};
};

}  // namespace ZtGame
