// ActivityDataManager: the weekly jungle treasure.

#include "game/data/activities/activity_data_manager.h"
#include "game/data/activities/activity_records.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"

namespace ZtGame {
namespace {

PJungleTreasureData& Jungle() { return *ActivityRecords::All().mutable_jungledata(); }

std::span<const JungleItemConfig> Treasures() { return TableRows<JungleItemConfig>(Configs::ACTIVITY_JUNGLE_TREASURE); }

}  // namespace

void ActivityDataManager::UpdateJungleTreasureActivityData() {
  if (!Jungle().isinit() || IsActivityRestartWithWeek(Jungle().currenttime())) ActivityRecords::StartCycle(Jungle());
}

const PJungleTreasureData& ActivityDataManager::JungleTreasureCachedData() const { return Jungle(); }

bool ActivityDataManager::IsJungleTreasureActivityFinishedInLife() const {
  if (!Jungle().isinit() || Treasures().empty()) return true;
  const auto& taken = Jungle().treasuretoken();
  // Only the last row's Id is looked for, so taking the final treasure finishes the week whatever
  // else the list holds. The empty check above keeps back() valid.
  return std::find(taken.begin(), taken.end(), Treasures().back().Id) != taken.end();
}

bool ActivityDataManager::IsJungleTreasureActivityHasRed() const {
  const auto& taken = Jungle().treasuretoken();
  // The next treasure has the Id after the one taken last: none taken gives 1, and 1 and 2 taken
  // give 3. Past the end of the table there is no row and so no red mark; a row with a positive
  // Limit shows none either.
  const int lastTaken = taken.empty() ? 0 : *taken.rbegin();
  const JungleItemConfig* next = FindBy(Treasures(), &JungleItemConfig::Id, lastTaken + 1);
  return Jungle().isinit() && next && next->Limit <= 0;
}

}  // namespace ZtGame
