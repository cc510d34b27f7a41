/*
 * Deals a board of whole triples and keeps its selection and score. The constructor trims the
 * kinds, lays out unfilled tiles, gives each kind a quota of triples, spends some quotas on bands
 * of rows and scatters the rest. These steps share groupCount and the unfilled marks, so their
 * order matters. Later taps pass tile indices through selection_ and set the cleared flags, from
 * which the queries work out their answers.
 */
#include "game/play/brain/brain_board.h"

#include <algorithm>

#include "engine/core/random.h"

namespace ZtGame {
namespace {

namespace Random = engine::Random;

constexpr int kTriple = 3;
constexpr int kUnfilled = -1;

// The indices of the items that pass the test, in order.
template <class Item, class Test>
std::vector<int> IndicesWhere(const std::vector<Item>& items, Test test) {
  std::vector<int> indices;
  for (int i = 0; i < std::ssize(items); ++i) {
    if (test(items[i])) indices.push_back(i);
  }
  return indices;
}

}  // namespace

BrainColour BrainColourOf(int iconSort) {
  if (iconSort == 1) return BrainColour::Red;
  return iconSort == 2 ? BrainColour::Blue : BrainColour::Yellow;
}

std::string_view NameOf(BrainColour colour) {
  constexpr std::array kNames{"Red", "Blue", "Yellow"};
  // The order of the names must match the order of the enum, whose value is the index.
  return kNames[static_cast<int>(colour)];
}

BrainBoard::BrainBoard(const BrainGameLevelConfig& level, std::vector<TileFillBrainConfig> kinds)
    : kinds_(std::move(kinds)) {
  // Rounds up to whole triples: a TileCount of 31 gives 11 triples and so 33 tiles.
  const int triples = (level.TileCount + kTriple - 1) / kTriple;
  // Keeps the first kinds of the list. A FillCount of 2 is raised to 3, then capped by the kinds
  // supplied and by the triples, so that each kind left gets at least one triple.
  kinds_.resize(std::min({std::max(level.FillCount, kMinKinds), static_cast<int>(kinds_.size()), triples}));
  LayOut(triples * kTriple);
  HandleTileItemFill(level.CreatValue);
}

void BrainBoard::HandleTileItemFill(int creatValue) {
  ShareOutTriples();
  PlaceTriples(creatValue);
  PlaceTheRest();
}

// A short top row lies at the right.
void BrainBoard::LayOut(int tileCount) {
  rows_ = (tileCount + kColumns - 1) / kColumns;
  const int places = rows_ * kColumns;
  // With 33 tiles there are 7 rows and 35 places. Dealing starts at place 2, so row 0 has columns
  // 2 to 4 and the other rows are full.
  for (int place = places - tileCount; place < places; ++place) {
    tiles_.push_back({.row = place / kColumns, .column = place % kColumns, .kind = kUnfilled});
  }
}

void BrainBoard::ShareOutTriples() {
  const int triples = std::ssize(tiles_) / kTriple;
  const int kinds = std::ssize(kinds_);
  // The first kinds take the remainder: 11 triples over 3 kinds become 4, 4 and 3. The quotas add
  // up to the whole board.
  for (int i = 0; i < kinds; ++i) kinds_[i].groupCount = triples / kinds + (i < triples % kinds ? 1 : 0);
}

// Gives every band of one, two or three rows a whole triple, so that there is always something to find.
void BrainBoard::PlaceTriples(int creatValue) {
  const int band = std::clamp(creatValue, 1, kTriple);
  const int inShortRow = std::ssize(tiles_) % kColumns;
  const int firstRow = band == 1 && inShortRow < kTriple ? 1 : 0;
  for (int row = firstRow; row + band <= rows_; row += band) {
    // A kind without quota must not be drawn, or its count would go negative and the final fill
    // would no longer match the free tiles.
    const std::vector<int> choice = IndicesWhere(kinds_, [](const auto& kind) { return kind.groupCount > 0; });
    const int kind = Random::Element(choice);
    --kinds_[kind].groupCount;
    if (band == 2) {
      // A top row of one tile can take only one of the three. That split then applies to all the
      // bands of the board.
      const int upper = inShortRow == 1 ? 1 : Random::Range(1, kTriple);
      HandleRadomSelect(row, upper, kind);
      HandleRadomSelect(row + 1, kTriple - upper, kind);
    } else {
      for (int i = 0; i < band; ++i) HandleRadomSelect(row + i, kTriple / band, kind);
    }
  }
}

void BrainBoard::HandleRadomSelect(int row, int count, int kind) {
  // Does not look for filled tiles, because each row belongs to one band and is visited once. The
  // count must not exceed the row's length.
  std::vector<int> free = IndicesWhere(tiles_, [row](const Tile& tile) { return tile.row == row; });
  Random::Shuffle(free);
  for (const int tile : std::span(free).first(count)) tiles_[tile].kind = kind;
}

void BrainBoard::PlaceTheRest() {
  std::vector<int> free = IndicesWhere(tiles_, [](const Tile& tile) { return tile.kind == kUnfilled; });
  Random::Shuffle(free);
  auto next = free.begin();
  for (int kind = 0; kind < std::ssize(kinds_); ++kind) {
    // Each band used one quota and three tiles, so the quotas left cover the free tiles exactly
    // and the iterator stops at the end.
    for (int i = 0; i < kinds_[kind].groupCount * kTriple; ++i) tiles_[*next++].kind = kind;
  }
}

std::vector<int> BrainBoard::Column(int column) const {
  return IndicesWhere(tiles_, [column](const Tile& tile) { return tile.column == column && !tile.cleared; });
}

std::optional<BrainBoard::TapResult> BrainBoard::Tap(int tile) {
  if (tiles_[tile].cleared || std::ranges::count(selection_, tile) > 0) return std::nullopt;

  TapResult result;
  // Selected tiles share a kind, so comparing with the first is enough. After two of kind 0, a tap
  // on kind 1 hands both back as deselected and starts a new selection with the tapped tile.
  if (!selection_.empty() && tiles_[selection_.front()].kind != tiles_[tile].kind) result.deselected.swap(selection_);
  selection_.push_back(tile);
  if (std::ssize(selection_) == kTriple) {
    result.cleared = Triple{selection_[0], selection_[1], selection_[2]};
    for (const int selected : selection_) tiles_[selected].cleared = true;
    selection_.clear();
  }
  return result;
}

int BrainBoard::Count(BrainColour colour, bool onlyCleared) const {
  const auto counts = [&](const Tile& tile) {
    return BrainColourOf(kinds_[tile.kind].IconSort) == colour && (tile.cleared || !onlyCleared);
  };
  // Divides without a remainder, since kinds are dealt and cleared in threes.
  return static_cast<int>(std::ranges::count_if(tiles_, counts)) / kTriple;
}

float BrainBoard::ClearedShare() const {
  return static_cast<float>(std::ranges::count_if(tiles_, &Tile::cleared)) / static_cast<float>(tiles_.size());
}

bool BrainBoard::IsWon() const { return std::ranges::all_of(tiles_, &Tile::cleared); }

}  // namespace ZtGame
