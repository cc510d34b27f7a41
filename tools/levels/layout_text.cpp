/*
 * Reads drawn level layouts into `PLevelMap`s and judges whether a converted stage can be played
 * and shown. Lines pass in order through one `LayoutParser`: keyword lines fill the layout started
 * last, while drawing lines gather per layer until another kind of line turns them into tile
 * positions. Reading a folder parses its files one by one and lets a fill id have a single owner.
 * The checks at the end work on the converted stage instead, comparing its extents in layout units
 * with sizes on the screen.
 */
#include "tools/levels/layout_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace ZtGame {
namespace {

// A tile is drawn two characters wide and one line high.
constexpr std::string_view kTileMark = "[]";
// Layout units per character; a mark is two characters wide, so one character is half a tile.
constexpr int kCharacterSpan = kTileSpan / 2;
constexpr char kLayerSeparator = '|';

// The size of a tile at scale 1, in the design units of the free height.
constexpr float kTileWidth = 102.5f;
constexpr float kTileHeight = 90.5f;
constexpr float kLargestScale = 1.2f;
constexpr float kUsableWidth = 704;
// A tile stays a comfortable target even when a banner takes its share of the height.
constexpr float kSmallestTile = 72;
constexpr float kBannerHeight = 100;

using Drawing = std::vector<std::string>;

// A word that is there but does not parse as a `T` fails the stream too, so it is also reported as
// missing.
template <class T>
T Read(std::istream& words, std::string_view what) {
  T value{};
  if (!(words >> value)) throw std::runtime_error(fmt::format("{} is missing", what));
  return value;
}

// Centres the box of the drawing's marks, dots included, on the board.
void AddLayer(Drawing lines, PLevelPart& part) {
  // Lines of spaces alone are dropped wherever they stand, and the rows around them close up. A
  // dot keeps an otherwise empty row, and it widens the box as a mark does.
  std::erase_if(lines, [](const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; });
  size_t left = std::string::npos;
  size_t right = 0;
  for (const std::string& line : lines) {
    left = std::min(left, line.find_first_not_of(' '));
    right = std::max(right, line.find_last_not_of(' ') + 1);
  }
  // A drawing without any marks still adds a layer, so the orders keep matching the columns of the
  // text.
  PLevelLayer& layer = *part.add_layers();
  layer.set_order(part.layers_size() - 1);
  const int rows = static_cast<int>(lines.size());
  for (int row = 0; row < rows; ++row) {
    for (size_t at = lines[row].find(kTileMark); at != std::string::npos; at = lines[row].find(kTileMark, at + 1)) {
      PVector2& position = *layer.add_tile_positions();
      // The casts come before the subtraction because positions left of the centre are negative.
      // For the line "[][]", `left` is 0 and `right` is 4: the marks at 0 and 2 give -2 and 2,
      // thus one character span to either side of the centre.
      position.set_x((2 * static_cast<int>(at + 1) - static_cast<int>(left + right)) * kCharacterSpan / 2);
      // The first line is the highest: with two rows, the y values are plus and minus half a tile
      // span.
      position.set_y((rows - 1 - 2 * row) * kTileSpan / 2);
    }
  }
}

// Call `ReadLine` for the lines in order and then `Finish` once, as that moves the layouts out.
class LayoutParser {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword.starts_with(kLayerSeparator)) return ReadDrawingLine(line);
    // Must run before the keyword is handled, or a "layout" line would hand the layers to the new
    // layout. Blank lines and "#" lines end a drawing as well, so drawing lines after them add
    // further layers.
    FinishDrawings();
    if (keyword.empty() || keyword.starts_with('#')) return;
    if (keyword == "layout") return StartLayout(Read<std::string>(words, "the name"));
    if (keyword == "fills") return ReadFillIds(words);
    if (keyword == "heap") return ReadHeap(words);
    if (keyword == "kinds") return Part().set_fill_tiles(Read<int>(words, "the number of kinds"));
    if (keyword == "plays") return Part().set_difficulty(Read<float>(words, "the number of plays"));
    if (keyword == "label") return ReadLabel(words);
    throw std::runtime_error(fmt::format("unknown keyword \"{}\"", keyword));
  }

  std::vector<AuthoredLayout> Finish() {
    FinishDrawings();
    for (AuthoredLayout& layout : layouts_) {
      // `StartLayout` gives a layout its one part, so index 0 exists here.
      PLevelPart& part = *layout.map.mutable_level_parts(0);
      int tiles = 0;
      for (const PHeapUp& heap : part.heapups()) tiles += heap.count();
      for (const PLevelLayer& layer : part.layers()) tiles += layer.tile_positions_size();
      part.set_total_tiles(tiles);
    }
    return std::move(layouts_);
  }

 private:
  // The reference lasts until the next "layout" line, which may move the vector's elements.
  AuthoredLayout& Layout() {
    if (layouts_.empty()) throw std::runtime_error("a \"layout\" line must come first");
    return layouts_.back();
  }

  PLevelPart& Part() { return *Layout().map.mutable_level_parts(0); }

  void StartLayout(std::string name) {
    PLevelMap& map = layouts_.emplace_back(AuthoredLayout{.name = std::move(name)}).map;
    map.set_part_number(1);
    map.add_level_parts()->set_scale(1);
  }

  // Skipping white space before the test for the end lets a line end in spaces.
  void ReadFillIds(std::istream& words) {
    while (!(words >> std::ws).eof()) Layout().fillIds.push_back(Read<int>(words, "a fill id"));
  }

  void ReadLabel(std::istream& words) {
    const auto name = Read<std::string>(words, "the label");
    PDifficultyDesc label{};
    if (!PDifficultyDesc_Parse(name, &label)) throw std::runtime_error(fmt::format("unknown label \"{}\"", name));
    Layout().map.set_difficulty_desc(label);
  }

  void ReadHeap(std::istream& words) {
    PHeapUp& heap = *Part().add_heapups();
    heap.mutable_position()->set_x(Read<int>(words, "the heap's x"));
    heap.mutable_position()->set_y(Read<int>(words, "the heap's y"));
    heap.set_count(Read<int>(words, "the heap's count"));
    const auto name = Read<std::string>(words, "the heap's direction");
    PHeapUPDirection direction{};
    if (!PHeapUPDirection_Parse(name, &direction)) throw std::runtime_error(fmt::format("unknown side \"{}\"", name));
    heap.set_direction(direction);
  }

  // Splits a line such as "|[] | []" into one cell for each layer. A line with fewer cells gives
  // the later layers no row at all, so those layers are centred on fewer rows.
  void ReadDrawingLine(const std::string& line) {
    std::istringstream cells(line.substr(line.find(kLayerSeparator) + 1));
    size_t layer = 0;
    for (std::string cell; std::getline(cells, cell, kLayerSeparator); ++layer) {
      // Cells come in order, so `layer` is at most one past the last drawing.
      if (layer == drawings_.size()) drawings_.emplace_back();
      // The cell is stored first because the loop below blanks out its marks to find what else it
      // holds.
      drawings_[layer].push_back(cell);
      for (size_t at; (at = cell.find(kTileMark)) != std::string::npos;) cell.replace(at, kTileMark.size(), " ");
      if (const size_t stray = cell.find_first_not_of(" ."); stray != std::string::npos) {
        throw std::runtime_error(fmt::format("stray \"{}\" in layer {}", cell[stray], layer + 1));
      }
    }
  }

  // Without drawings `Part()` is not called, so comments and blank lines may precede the first
  // "layout" line.
  void FinishDrawings() {
    for (Drawing& drawing : drawings_) AddLayer(std::move(drawing), Part());
    drawings_.clear();
  }

  std::vector<AuthoredLayout> layouts_;
  std::vector<Drawing> drawings_;
};

// The scale that puts the highest tile centre at half the free height, up to the largest scale.
// With 705 units free, a top centre 4 tile spans up gives 352.5 / 362, about 0.97; one 3 spans up
// would give 1.3 and is held at 1.2.
float ScaleFor(const PTilePart& part, float freeHeight) {
  return std::min(kLargestScale, freeHeight / 2 / (kTileHeight * static_cast<float>(part.tile_maxy()) / kTileSpan));
}

}  // namespace

// A fault that only shows in `Finish` carries the number after the last line.
std::vector<AuthoredLayout> ParseLayouts(std::string_view text, std::string_view fileName) {
  LayoutParser parser;
  std::istringstream lines{std::string(text)};
  int lineNumber = 1;
  try {
    for (std::string line; std::getline(lines, line); ++lineNumber) parser.ReadLine(line);
    return parser.Finish();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", fileName, lineNumber, error.what()));
  }
}

std::vector<AuthoredLayout> ReadLayoutFolder(const std::filesystem::path& folder) {
  // A directory is listed in no particular order; the set sorts the paths, so the result and the
  // reported owner do not vary.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".layouts") files.insert(entry.path());
  }
  std::vector<AuthoredLayout> layouts;
  std::map<int, std::string> owners;
  for (const std::filesystem::path& file : files) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    for (AuthoredLayout& layout : ParseLayouts(text.str(), file.string())) {
      for (const int fillId : layout.fillIds) {
        // `emplace` keeps the first owner, which the message then names. An id repeated within one
        // layout fails too.
        if (owners.emplace(fillId, layout.name).second) continue;
        throw std::runtime_error(
            fmt::format("{}: fill id {} of {} belongs to {}", file.string(), fillId, layout.name, owners[fillId]));
      }
      layouts.push_back(std::move(layout));
    }
  }
  return layouts;
}

bool FitsScreen(const PTilePart& part, float freeHeight) {
  int halfWidth = 0;
  for (const PTileInfo& tile : part.tiles()) {
    // Tiles of a sideways heap are shifted further out the higher their order, so their own x does
    // not tell how far they reach.
    const int side = tile.direction() == Right ? 1 : tile.direction() == Left ? -1 : 0;
    halfWidth = std::max(halfWidth, std::abs(tile.pos().x() + side * kHeapStep * tile.order()));
  }
  // Half a tile sticks out beyond the outermost centre on either side. Centres up to 3 spans out
  // make 7 tiles, 717.5 units at scale 1, which fits from a scale of about 0.98 down.
  const float width = kTileWidth * static_cast<float>(2 * halfWidth + kTileSpan) / kTileSpan;
  return ScaleFor(part, freeHeight) * width <= kUsableWidth &&
         ScaleFor(part, freeHeight - kBannerHeight) * kTileWidth >= kSmallestTile;
}

std::string FindLayoutFault(const PTilePart& part) {
  if (part.tiles_size() % kTilesPerTriple != 0) return fmt::format("{} tiles make no whole triples", part.tiles_size());
  // Only the first tile is looked at, so this relies on no later tile having a higher order.
  if (part.tiles(0).order() >= kMaxDepths) return fmt::format("it is more than {} tiles deep", kMaxDepths);
  if (part.tile_maxy() <= 0) return "no tile lies above the centre";
  // `ScaleFor` looks at the upper half alone, which is enough only when the lower half reaches
  // equally far.
  if (part.tile_maxy() != -part.tile_miny()) {
    return fmt::format("it reaches from y {} to {}, so it is not centred", part.tile_miny(), part.tile_maxy());
  }
  return FitsScreen(part, kBoardHeight) ? "" : "it is too wide for its height, or too high";
}

}  // namespace ZtGame
