/*
 * Plays a position tap by tap on top of a shared BoardShape, keeping only what changes: the tiles
 * left, the free ones, the bar, seaweed, squids and shells. Tap drives it all in a fixed order:
 * seaweed turns, the tile is lifted, squids move, the bar takes the tile, shells open, octopus
 * tiles are dealt again, and a seaweed deadlock is released last. Squids and shells get the free
 * tiles from before the lift.
 */
#include "tools/levels/solver/playfield.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/math.h"
#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/adaptive_faces.h"

namespace ZtGame {
namespace {

constexpr int kBaseSlots = 7;
// The shells help a player by their record, which runs from minus this, on a winning streak, to this.
constexpr float kWinValueRange = 9;

}  // namespace

Playfield::Playfield(const BoardShape& shape, const Position& position)
    : shape_(&shape), hiddenFaces_(position.shellTypeList), extraSlots_(position.extraSlots) {
  if (shape.faceOfKind.size() > kMaxKinds) throw std::length_error("the board has too many faces");
  for (int place = 0; place < std::ssize(position.tiles); ++place) {
    const PositionTile& tile = position.tiles[place];
    kinds_[place] = KindOf(tile.face);
    onBoard_.Add(place);
    if (tile.squid) squids_.Add(place);
    // Runs parallel to the shape's shells: both are filled in tile order from tiles with a
    // positive count, so index i means the same shell.
    if (tile.shellCount > 0) leftInShell_.push_back(tile.shellCount);
  }
  for (const int place : onBoard_) {
    if ((shape.places[place].up & onBoard_).Empty()) free_.Add(place);
  }
  for (const DealtSeaweed& seaweed : position.seaweed) {
    const int place = shape.PlaceOf(seaweed.tile);
    if (place < 0) continue;
    seaweed_.Add(place);
    if (!seaweed.open) closedSeaweed_.Add(place);
  }
  for (const int face : position.bar) ++inBar_[KindOf(face)];
  barSize_ = static_cast<int>(position.bar.size());
  // With a single octopus face, dealing again would change nothing.
  hasOctopus_ = std::ranges::count_if(shape.faceOfKind, [](int face) { return EnumTileType::Octopus.IsIn(face); }) > 1;
  ReleaseSeaweedDeadlock();
}

void Playfield::Tap(int place, SeededRandom* chance) {
  seaweed_.Remove(place);
  // Flips seaweed on free tiles only. It comes before Lift, so seaweed uncovered by this tap keeps
  // its state, and after the removal above, so the tapped tile is not marked closed.
  closedSeaweed_ = closedSeaweed_ ^ (seaweed_ & free_);
  TileSet lit = free_;
  lit.Remove(place);
  Lift(place);
  if (!squids_.Empty()) MoveSquids(lit, chance);
  PutInBar(kinds_[place]);
  if (!hiddenFaces_.empty()) OpenShells(place, lit, chance);
  if (hasOctopus_ && chance != nullptr) DealOctopusAgain(*chance);
  if (!closedSeaweed_.Empty()) ReleaseSeaweedDeadlock();
}

bool Playfield::Won() const {
  // With fish items, other tiles may remain; the last fish can drop on the very tap that fills the
  // bar, hence the check for a loss.
  if (!shape_->fishItems.Empty()) return !lost_ && (shape_->fishItems & onBoard_).Empty();
  return onBoard_.Empty() && barSize_ == 0;
}

bool Playfield::HasChance() const { return hasOctopus_ || !hiddenFaces_.empty() || !squids_.Empty(); }

int Playfield::Slots() const { return kBaseSlots + (extraSlots_ > 0 ? 1 : 0); }

uint8_t Playfield::KindOf(int face) const {
  return static_cast<uint8_t>(std::ranges::find(shape_->faceOfKind, face) - shape_->faceOfKind.begin());
}

void Playfield::Lift(int place) {
  onBoard_.Remove(place);
  free_.Remove(place);
  for (const int lower : shape_->places[place].down& onBoard_) {
    // Lifting a fish item recurses and may already have taken a later tile of this loop, which
    // must not become free again.
    if (!onBoard_.Has(lower) || !(shape_->places[lower].up & onBoard_).Empty()) continue;
    free_.Add(lower);
    if (shape_->fishItems.Has(lower)) Lift(lower);
  }
}

void Playfield::PutInBar(int kind) {
  ++barSize_;
  if (++inBar_[kind] < kTilesPerTriple) {
    // Only a tile that completes no triple can lose: with 7 slots and 6 tiles in the bar, a third
    // of its kind leaves 4, another tile loses.
    lost_ = barSize_ >= Slots();
    return;
  }
  if (EnumTileType::ThreeInOne.IsIn(shape_->faceOfKind[kind])) ++extraSlots_;
  // Tested while the triple still counts: clearing at 8 tiles uses up an extra slot, clearing at 7
  // keeps it.
  if (extraSlots_ > 0 && barSize_ >= Slots()) --extraSlots_;
  inBar_[kind] = 0;
  barSize_ -= kTilesPerTriple;
}

void Playfield::MoveSquids(const TileSet& lit, SeededRandom* chance) {
  TileSet seats = lit & Matchable();
  // Squids stay only while there are more seats than squids; otherwise they leave for good.
  if (chance == nullptr || squids_.Size() >= seats.Size()) {
    squids_ = {};
    return;
  }
  // Kept apart from the landed ones, as a squid may land on a tile that another has yet to leave.
  TileSet staying = squids_;
  TileSet landed;
  for (const int squid : squids_) {
    const BoardShape::Place& from = shape_->places[squid];
    std::vector<int> targets;
    for (const int seat : seats - landed) {
      if (shape_->places[seat].x != from.x && shape_->places[seat].y != from.y) targets.push_back(seat);
    }
    if (targets.empty()) break;
    staying.Remove(squid);
    landed.Add(chance->Take(targets));
  }
  squids_ = staying | landed;
}

void Playfield::DealOctopusAgain(SeededRandom& chance) {
  TileSet octopuses;
  std::vector<uint8_t> colours;
  for (const int place : onBoard_) {
    if (!EnumTileType::Octopus.IsIn(FaceAt(place))) continue;
    octopuses.Add(place);
    colours.push_back(kinds_[place]);
  }
  for (const int place : octopuses) kinds_[place] = chance.Take(colours);
}

void Playfield::OpenShells(int tapped, TileSet lit, SeededRandom* chance) {
  TileSet emptied;
  for (size_t i = 0; i < leftInShell_.size() && !hiddenFaces_.empty(); ++i) {
    const BoardShape::Shell& shell = shape_->shells[i];
    // The shell may have been uncovered by this very tap, but a blocker counts only if it was free
    // before it or has just come out of a shell.
    if (leftInShell_[i] == 0 || !free_.Has(shell.place) || !(shell.blockers & lit).Empty()) continue;
    const int face = ChooseHiddenFace(tapped, lit, chance);
    hiddenFaces_.erase(std::ranges::find(hiddenFaces_, face));
    kinds_[shell.mouth] = KindOf(face);
    onBoard_.Add(shell.mouth);
    free_ = free_ - shape_->places[shell.mouth].down;
    free_.Add(shell.mouth);
    lit.Add(shell.mouth);
    if (--leftInShell_[i] == 0) emptied.Add(shell.place);
  }
  // Waits for the loop to end, so a shell under an emptied one does not open on the same tap.
  for (const int place : emptied) Lift(place);
}

int Playfield::ChooseHiddenFace(int tapped, const TileSet& lit, SeededRandom* chance) const {
  BoardFaces board{.slots = Slots()};
  for (size_t kind = 0; kind < shape_->faceOfKind.size(); ++kind) {
    board.bar.insert(board.bar.end(), inBar_[kind], shape_->faceOfKind[kind]);
  }
  for (const int place : onBoard_) {
    const TileSet& up = shape_->places[place].up;
    if (lit.Has(place)) board.free.push_back(FaceAt(place));
    // Leaves out what lay under the tapped tile; the rest counts when nothing but lit tiles still
    // covers it.
    if (!up.Has(tapped) && ((up & onBoard_) - lit).Empty()) board.reachable.push_back(FaceAt(place));
  }
  const int left = onBoard_.Size() + barSize_ + HiddenTiles();
  const float progress = 1 - static_cast<float>(left) / static_cast<float>(shape_->totalTiles);
  HandleDynamicDifficulty choice([chance] { return chance != nullptr ? chance->NextFloat() : 0; });
  // Without chance the draw is 0 and the value -9, so the choice repeats; a draw of 0.75 gives
  // 4.5.
  const float winValue = engine::Lerp(-kWinValueRange, kWinValueRange, chance != nullptr ? chance->NextFloat() : 0);
  return choice.HandleTileDynamicDifficulty(board, hiddenFaces_, progress, winValue).front();
}

void Playfield::ReleaseSeaweedDeadlock() {
  if (!Tappable().Empty()) return;
  bool opens = true;
  for (const int place : shape_->seaweedOrder) {
    if (!closedSeaweed_.Has(place) || !free_.Has(place) || squids_.Has(place)) continue;
    // Opens every other candidate in order of placement: of five, the first, third and fifth.
    if (opens) closedSeaweed_.Remove(place);
    opens = !opens;
  }
}

}  // namespace ZtGame
