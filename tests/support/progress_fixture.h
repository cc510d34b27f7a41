#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/events/zt_event_center.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "platform/device.h"
#include "tests/support/player_fixture.h"

namespace tests {

// Values of TZ: far east, far west, and one with daylight saving.
inline constexpr std::array kTimeZones{"UTC0", "LINT-14", "HST10", "CET-1CEST,M3.5.0,M10.5.0/3"};

// A new player on a small map of plain levels, in a country whose weeks start on Monday.
class ProgressFixture : public PlayerFixture {
 protected:
  static constexpr int kLevelCount = 40;

  ProgressFixture() {
    platform::ThisDevice().CultureName = "en-GB";
    WriteLevels({});
  }

  // Gives some levels further JSON fields. Do it before the map is first used.
  void WriteLevels(std::map<int, std::string> fields) {
    std::vector<std::string> rows;
    for (int id = 1; id <= kLevelCount; ++id) {
      rows.push_back(fmt::format(R"({{"LevelId": {}{}{}}})", id, fields[id].empty() ? "" : ", ", fields[id]));
    }
    WriteRows("map_gamelevel_default", rows);
    WriteTable("map_chapters",
               R"([{"Id": 1, "StartLevel": 1, "EndLevel": 20}, {"Id": 2, "StartLevel": 21, "EndLevel": 40}])");
  }

  void WriteRows(const std::string& table, const std::vector<std::string>& rows) {
    WriteTable(table, fmt::format("[{}]", fmt::join(rows, ",")));
  }

  static ZtGame::GameMapDataManager& Map() { return ZtGame::GameMapDataManager::Instance(); }

  // Starts and wins each level from the current one up to and including `levelId`.
  static void WinUpTo(int levelId) {
    for (int level = Cache().GetCurrentLevel(); level <= levelId; ++level) {
      Map().StartGameToRecord(level);
      Map().LevelPassed(level);
    }
  }

  template <class... Values>
  static void Post(ZtGame::ZtEventType event, const Values&... values) {
    ZtFramework::ZtEventCenter::Instance().PostEvent(event, values...);
  }

  // Counts the posts of an event with this payload.
  template <class... Payload>
  const int& CountPosts(ZtGame::ZtEventType event) {
    int& count = postCounts_[event];
    ZtFramework::ZtEventCenter::Instance().AddListener(event, {}, [&count](Payload...) { ++count; });
    return count;
  }

  // How many of a good the player has received since the start.
  static int64_t Gained(int goodsId) {
    return Assets().GetAssetQuantity(goodsId) - ZtGame::GoodsMgr::Instance().GetGoodsItemById(goodsId)->Initial;
  }

 private:
  std::map<ZtGame::ZtEventType, int> postCounts_;
};

// Runs a fixture's tests in each of the time zones.
template <class Fixture>
class InEveryZone : public Fixture, public ::testing::WithParamInterface<const char*> {
 protected:
  InEveryZone() { Fixture::SetTimeZone(GetParam()); }
};

}  // namespace tests
