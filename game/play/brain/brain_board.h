#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/data/config/fill_config.h"
#include "game/data/config/level_config.h"

namespace ZtGame {

// Every kind of tile counts towards the bar of one colour.
enum class BrainColour { Red, Blue, Yellow };

BrainColour BrainColourOf(int iconSort);
// "Red", "Blue" or "Yellow".
std::string_view NameOf(BrainColour colour);

// The rules of a brain-training game: the deal, the selection and the score. Tiles are numbered in reading order.
class BrainBoard {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kMinKinds = 3;
  using Triple = std::array<int, 3>;

  struct Tile {
    int row = 0;  // as dealt, from the top
    int column = 0;
    int kind = 0;  // an index into the kinds
    bool cleared = false;
  };
  struct TapResult {
    std::vector<int> deselected;
    std::optional<Triple> cleared;  // in the order of the taps
  };

  // Deals a level that has tiles, from at least one kind. It uses no more kinds than there are triples.
  BrainBoard(const BrainGameLevelConfig& level, std::vector<TileFillBrainConfig> kinds);

  int Rows() const { return rows_; }
  std::span<const Tile> Tiles() const { return tiles_; }
  const TileFillBrainConfig& KindOf(int tile) const { return kinds_[tiles_[tile].kind]; }
  BrainColour ColourOf(int tile) const { return BrainColourOf(KindOf(tile).IconSort); }
  // The tiles that are left in a column, from the top down. They rest on the last row.
  std::vector<int> Column(int column) const;

  // Nothing for a tile that is selected or cleared already.
  std::optional<TapResult> Tap(int tile);

  // In triples.
  int Total(BrainColour colour) const { return Count(colour, false); }
  int Removed(BrainColour colour) const { return Count(colour, true); }
  float ClearedShare() const;
  bool IsWon() const;

 private:
  void LayOut(int tileCount);
  void HandleTileItemFill(int creatValue);
  void ShareOutTriples();
  void PlaceTriples(int creatValue);
  // Gives the kind to that many tiles of the row, drawn at random.
  void HandleRadomSelect(int row, int count, int kind);
  void PlaceTheRest();
  int Count(BrainColour colour, bool onlyCleared) const;

  std::vector<TileFillBrainConfig> kinds_;
  std::vector<Tile> tiles_;
  std::vector<int> selection_;
  int rows_ = 0;
};

}  // namespace ZtGame
