/*
 * Works out which kinds of special tile a level holds and how far a player has come on the way to
 * the next level that has some. A level's events lead through the event table to special ids, and
 * JudgeSpecial sorts each of these into a range. The two Check functions split the map at the
 * player's level: rows behind give the start of the way, the first fitting row ahead gives its
 * end, and AimAt turns both into a fraction and a text. The record of kinds already shown is only
 * read here, never updated.
 */
#include "game/play/special/show_new_data_helper.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/tile_fill_goods_mgr.h"

namespace ZtGame::ShowNewDataHelper {
namespace {

using Rows = std::span<const MapGameLevelConfig>;

// Events of one family share their hundreds.
constexpr int kEventFamily = 100;

// A kind counts as shown when the user's record has an item with the id of the range's lower
// bound; other ids within the range do not count.
std::vector<Range> NewKindsOf(const GameLevelConfigBase& level) {
  const auto& shown = UserCacheMgr::Instance().UnlockNewItemDatas().newitems();
  std::vector<Range> kinds = KindsOf(level);
  std::erase_if(kinds, [&](const Range& kind) {
    return std::ranges::any_of(shown, [&](const auto& item) { return item.newitemid() == kind.Min; });
  });
  return kinds;
}

// The map's rows up to that of `level`, and those after it.
std::pair<Rows, Rows> SplitMapAt(int level) {
  const Rows rows = GameMapDataManager::Instance().GetMapGameLevelConfig();
  // Rows are taken by position, so row 0 has to be level 1. With ten rows, level 3 gives three
  // passed and seven ahead; a level past the end leaves none ahead.
  const size_t count = std::clamp<int>(level, 0, static_cast<int>(rows.size()));
  return {rows.first(count), rows.subspan(count)};
}

// `data.Previous` must be final before this runs. With Previous 5, level 7 and next level 10,
// `done` is 3 and `total` is 5, which gives 0.6 and "3/5". At level 9 the bar is full. Only the
// first kind is displayed, even if the level has more.
void AimAt(NewUIData& data, int level, int nextLevel, const std::vector<Range>& kinds) {
  data.Next = nextLevel;
  if (!kinds.empty()) {
    data.NewTileData = kinds.front();
    data.NewImgName = TileFillGoodsMgr::Instance().GetFillIconName(kinds.front().Min);
  }
  const int done = level - data.Previous + 1;
  const int total = data.Next - data.Previous;
  if (total > 0) data.ShowProgress = static_cast<float>(done) / static_cast<float>(total);
  data.ShowProgressLocalString = fmt::format("{}/{}", done, total);
}

}  // namespace

Range JudgeSpecial(int specialId) {
  using namespace EnumTileType;
  for (const Range& kind : {Foam, Octopus, Shell, ThreeInOne, KissFish, Squid, Seaweed}) {
    if (kind.IsIn(specialId)) return kind;
  }
  return {};
}

std::vector<Range> KindsOf(const GameLevelConfigBase& level) {
  const auto events = TableRows<TileGameEvent>(Configs::TILE_GAME_EVENTS);
  std::vector<Range> kinds;
  for (const int id : level.Events) {
    // An event missing from the table is skipped, but one whose special id fits no kind still adds
    // an empty range.
    if (const auto* event = FindBy(events, &TileGameEvent::EventId, id))
      kinds.push_back(JudgeSpecial(event->SpecialId));
  }
  return kinds;
}

// Challenge ids are looked up as text, map ids as numbers. An id that is no number, or a level
// without a row, gives an empty list.
std::vector<Range> IsHasNewGameTile(std::string_view levelId, bool isNormal) {
  const GameLevelConfigBase* row = nullptr;
  if (!isNormal) {
    row = ChallengeDataManager::Instance().GetChallengeGameLevelConfig(levelId);
  } else if (const auto number = engine::ParseNumber<int>(levelId)) {
    row = GameMapDataManager::Instance().GetMapGameLevelConfig(*number);
  }
  return row ? NewKindsOf(*row) : std::vector<Range>{};
}

NewUIData CheckToCreateNewData(int level) {
  const auto [passed, ahead] = SplitMapAt(level);
  NewUIData data{.Previous = 1};
  std::set<int> families;
  for (const MapGameLevelConfig& row : passed) {
    for (const int event : row.Events) {
      // Only the first event of a family moves the start. Events 301 and 305 both divide to 3, so
      // a level that brings 305 after 301 does not count.
      if (families.insert(event / kEventFamily).second) data.Previous = std::max(data.Previous, row.LevelId);
    }
  }
  for (const MapGameLevelConfig& row : ahead) {
    const std::vector<Range> kinds = NewKindsOf(row);
    if (kinds.empty()) continue;
    AimAt(data, level, row.LevelId, kinds);
    data.ShowLocalString = level + 1 == data.Next ? "new_item_unlocked" : "new_item";
    // Set only when a new kind lies ahead; otherwise IsEmpty tells the caller that there is
    // nothing to show.
    data.IsValid = true;
    break;
  }
  return data;
}

NewUIData CheckToNextSpecialData(int level) {
  const auto [passed, ahead] = SplitMapAt(level);
  const auto hasEvents = [](const MapGameLevelConfig& row) { return !row.Events.empty(); };
  // Valid from the start, unlike in CheckToCreateNewData. If no level with events lies ahead, Next
  // stays 0 and IsEmpty is true all the same.
  NewUIData data{.Previous = 1, .ShowLocalString = "next_special", .IsValid = true};
  for (const MapGameLevelConfig& row : passed) {
    if (hasEvents(row)) data.Previous = row.LevelId;
  }
  if (const auto next = std::ranges::find_if(ahead, hasEvents); next != ahead.end()) {
    AimAt(data, level, next->LevelId, KindsOf(*next));
  }
  return data;
}

}  // namespace ZtGame::ShowNewDataHelper
