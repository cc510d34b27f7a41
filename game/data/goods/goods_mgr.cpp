/*
 * Looks up goods in their table and turns amounts into display text. Whether an amount is a plain
 * count or minutes is decided by a fixed list of ids, which both text methods consult through
 * IsTimeGood. The lookups scan the table on each call and keep no state here.
 */
#include "game/data/goods/goods_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/ids/enums.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/tile_fill_goods_mgr.h"

namespace ZtGame {
namespace {

// The table's Type field is not consulted, so a new timed good must be added here, and to
// GetBindInfiniteId if it has a counted form.
constexpr std::array kTimedGoods{GoodsIDs::LifeInfiniteId, GoodsIDs::MagnetInfiniteId, GoodsIDs::EighthSpaceInfiniteId,
                                 GoodsIDs::MagicHatInfiniteId};

// The cast comes before the division, so 30 minutes give 0.5 and not 0.
double Hours(int64_t minutes) { return static_cast<double>(minutes) / 60; }

}  // namespace

void GoodsMgr::Initialize() {
  UserCacheMgr::Instance().Initialize();
  TileFillGoodsMgr::Instance();
}

std::span<const GoodsConfig> GoodsMgr::GoodsItems() const {
  return TableRows<GoodsConfig>(Configs::MATCH_TBGOODSCONFIG);
}

const GoodsConfig* GoodsMgr::GetGoodsItemById(int id) const { return FindBy(GoodsItems(), &GoodsConfig::Id, id); }

std::vector<GoodsConfig> GoodsMgr::GetAllFoods() const {
  std::vector<GoodsConfig> foods;
  std::ranges::copy_if(GoodsItems(), std::back_inserter(foods), [](const GoodsConfig& good) {
    return good.Goodtype == static_cast<int>(EnumGoodType::Expendable);
  });
  return foods;
}

std::span<const int> GoodsMgr::GetTimeTypeGoodsIds() const { return kTimedGoods; }

bool GoodsMgr::IsTimeGood(int id) const { return std::ranges::find(kTimedGoods, id) != kTimedGoods.end(); }

int GoodsMgr::GetBindInfiniteId(int id) const {
  switch (id) {
    case GoodsIDs::LifeId: return GoodsIDs::LifeInfiniteId;
    case GoodsIDs::EighthSpaceId: return GoodsIDs::EighthSpaceInfiniteId;
    case GoodsIDs::MagnetId: return GoodsIDs::MagnetInfiniteId;
    case GoodsIDs::MagicHatId: return GoodsIDs::MagicHatInfiniteId;
    default: return GoodsIDs::InvalidId;
  }
}

std::string GoodsMgr::GoodsCountShowInShop(int id, int64_t count) const {
  return IsTimeGood(id) ? fmt::format("{:.0f}h", Hours(count)) : fmt::format("x{}", count);
}

std::string GoodsMgr::GoodsCountShowInOceanChest(int id, int64_t count) const {
  if (!IsTimeGood(id)) return std::to_string(count);
  // One decimal is kept below an hour, where rounding could show zero: 30 minutes give "0.5h", 60
  // give "1h". The inner braces of the format take this number as the precision.
  const int decimals = Hours(count) < 1 ? 1 : 0;
  return fmt::format("{:.{}f}h", Hours(count), decimals);
}

}  // namespace ZtGame
