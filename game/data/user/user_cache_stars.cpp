// The win streak, the stars and their chests.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/strings.h"
#include "framework/json/json.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

// OtherData writes these keys and UpdateOtherData looks them up. After a renaming, text stored
// earlier would no longer match, and the current values would be kept.
constexpr char kStreakKey[] = "StarWinStreak";
constexpr char kStarsKey[] = "StarCount";

}  // namespace

void UserCacheMgr::StarWinStreakAdd() {
  LevelCache().set_winstreak(StarWinStreak() + 1);
  SaveCache();
}

void UserCacheMgr::StarWinStreakReset(bool isFailed) {
  LevelCache().set_winstreak(isFailed ? 0 : 1);
  SaveCache();
}

void UserCacheMgr::AddUserStarCount(int count) {
  LevelCache().set_current_starcount(CurrentStarCount() + count);
  SaveCache();
}

void UserCacheMgr::AddLevelCountForStar() {
  LevelCache().set_levelcountpassed(LevelPassCountCanOpenStarChest() + 1);
  SaveCache();
}

void UserCacheMgr::ClearLevelCountForStar() {
  LevelCache().set_levelcountpassed(0);
  SaveCache();
}

// This count also picks the entry in GetStarBoxNeedCount, so raising it moves the player on to the
// next chest's price.
void UserCacheMgr::AddStarBoxCount() {
  userCache_.set_getstarboxcount(GetStarBoxCount() + 1);
  SaveCache();
}

void UserCacheMgr::SetDoubleStarEndTime(int64_t binaryDate) {
  userCache_.set_doublestarendtime(binaryDate);
  SaveCache();
}

void UserCacheMgr::SetDoubleStarEndLevelAtLastTime(int levelId) {
  userCache_.set_doublestarendlevelatlasttime(levelId);
  SaveCache();
}

int UserCacheMgr::GetStarBoxNeedCount() const {
  const std::vector<int>& needs = GameCommonConfigMgr::Instance().GameCommonConfig().StarNeedCount;
  // A faulty table opens no chests, but whoever shows the bar still divides by this.
  if (needs.empty()) return 1;
  // The number of chests picks the entry, and past the end the last one repeats. With needs of 10,
  // 20 and 30, count 0 gives 10 and count 5 gives 30. The empty table is ruled out first, since
  // the upper bound would be -1, below the lower one.
  return std::max(needs[std::clamp(GetStarBoxCount(), 0, static_cast<int>(needs.size()) - 1)], 1);
}

std::string UserCacheMgr::OtherData() const {
  // The numbers are written as strings because UpdateOtherData reads a map of strings.
  return ToJson(std::vector<std::pair<std::string, std::string>>{{kStreakKey, std::to_string(StarWinStreak())},
                                                                 {kStarsKey, std::to_string(CurrentStarCount())}});
}

void UserCacheMgr::UpdateOtherData(std::string_view text) {
  const auto values = TryFromJson<std::map<std::string, std::string>>(text);
  if (!values) return;
  // There are three outcomes: a missing key gives the current value, a readable number gives that
  // number, and unreadable text gives nothing.
  const auto valueOr = [&](const char* key, int current) -> std::optional<int> {
    const auto found = values->find(key);
    return found == values->end() ? current : ParseNumber<int>(Trim(found->second));
  };

  const std::optional<int> streak = valueOr(kStreakKey, StarWinStreak());
  if (!streak) return;
  LevelCache().set_winstreak(*streak);
  // An unreadable star count keeps the old one, but the streak has been taken by then. Streak "4"
  // with stars "x" sets only the streak; streak "x" with stars "9" has already returned above and
  // changes nothing.
  LevelCache().set_current_starcount(valueOr(kStarsKey, CurrentStarCount()).value_or(CurrentStarCount()));
  SaveCache();
}

}  // namespace ZtGame
