#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/levelgen/rules/seeded_random.h"
#include "tools/levels/solver/board_shape.h"

namespace ZtGame {

// The rules of play without props, on a value that is cheap to copy. Tiles are named by their place in the shape.
class Playfield {
 public:
  static constexpr int kMaxKinds = 64;

  // `shape` is that of `position` and outlives the play field.
  Playfield(const BoardShape& shape, const Position& position);

  // Moves a tappable tile into the bar. Without `chance`, shells give their likeliest face, octopus tiles keep theirs
  // and squids are out of the way afterwards.
  void Tap(int place, SeededRandom* chance = nullptr);

  bool Won() const;
  bool Lost() const { return lost_; }
  // Whether a tap can have more than one outcome.
  bool HasChance() const;

  const BoardShape& Shape() const { return *shape_; }
  const TileSet& OnBoard() const { return onBoard_; }
  const TileSet& Free() const { return free_; }
  // The tiles on the board that can go into the bar some time.
  TileSet Matchable() const { return onBoard_ - shape_->shellPlaces - shape_->fishItems; }
  TileSet Tappable() const { return (free_ & Matchable()) - closedSeaweed_ - squids_; }
  const TileSet& ClosedSeaweed() const { return closedSeaweed_; }
  int KindAt(int place) const { return kinds_[place]; }
  int InBar(int kind) const { return inBar_[kind]; }
  int BarSize() const { return barSize_; }
  int Slots() const;
  int HiddenTiles() const { return static_cast<int>(hiddenFaces_.size()); }

 private:
  uint8_t KindOf(int face) const;
  int FaceAt(int place) const { return shape_->faceOfKind[kinds_[place]]; }
  void Lift(int place);
  void PutInBar(int kind);
  // Squids and shells act before the tapped tile has uncovered anything: `lit` holds the other tiles free by then.
  void MoveSquids(const TileSet& lit, SeededRandom* chance);
  void DealOctopusAgain(SeededRandom& chance);
  void OpenShells(int tapped, TileSet lit, SeededRandom* chance);
  int ChooseHiddenFace(int tapped, const TileSet& lit, SeededRandom* chance) const;
  void ReleaseSeaweedDeadlock();

  const BoardShape* shape_;
  TileSet onBoard_;
  TileSet free_;
  TileSet seaweed_;
  TileSet closedSeaweed_;
  TileSet squids_;
  std::array<uint8_t, TileSet::kCapacity> kinds_{};
  std::array<uint8_t, kMaxKinds> inBar_{};
  std::vector<int> leftInShell_;
  std::vector<int> hiddenFaces_;
  int barSize_ = 0;
  int extraSlots_ = 0;
  bool hasOctopus_ = false;
  bool lost_ = false;
};

}  // namespace ZtGame
