/*
 * Turns a player's stars into opened chests and into the steps with which a star bar can replay
 * them. `OpenCompleted` buys chests while the stars cover the price, and `HandleReward` draws,
 * grants and reports the content of each. The user cache holds the star balance and the number of
 * chests opened; that number also decides how many cards a chest asks for, so it may be raised
 * only after the chest has been drawn.
 */
#include "game/dialogs/result/star_chest.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/cards/card_collection_data_manager.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame::StarChest {
namespace {

constexpr int kItemsInChest = 3;

const GameCommonConfig& Config() { return GameCommonConfigMgr::Instance().GameCommonConfig(); }

// Lays the weights end to end and sees where the draw falls: with weights 5, 3 and 2, draws 0 to 4
// give the first prop, 5 to 7 the second and those from 8 the third.
int DrawProp() {
  const GameCommonConfig& config = Config();
  const int upToWand = config.StarGourglassWeight + config.StarMagicwandWeight;
  const int draw = engine::Random::Range(0, upToWand + config.StarDiceWeight);
  if (draw < config.StarGourglassWeight) return GoodsIDs::GourGlassId;
  return draw < upToWand ? GoodsIDs::MagicWandId : GoodsIDs::DiceId;
}

// One row for each kind, in the order in which the kinds were first drawn.
std::vector<RewardItemCfg> DrawProps(int count) {
  std::vector<RewardItemCfg> props;
  for (int i = 0; i < count; ++i) {
    const int id = DrawProp();
    const auto row = std::ranges::find(props, id, &RewardItemCfg::GoodsId);
    // A new row starts at 0 so that the same increment serves both cases: draws A, B, A give two
    // of A and one of B.
    ++(row == props.end() ? props.emplace_back(RewardItemCfg{id, 0}) : *row).Num;
  }
  return props;
}

std::vector<RewardItem> GrantCards(const std::vector<int>& cardIds) {
  std::vector<RewardItem> cards;
  for (const int id : cardIds) {
    RewardItem& card = cards.emplace_back(ToRewardItem({id, 1}));
    // The collection says whether the card is new. A duplicate is shown as a blue star and
    // credited as one star.
    card.IsNew = CardCollectionDataManager::Instance().CollectionCard(id);
    if (card.IsNew) continue;
    card.GoodType = EnumGoodType::BlueStar;
    UserCacheMgr::Instance().AddUserStarCount(1);
  }
  return cards;
}

}  // namespace

std::vector<RewardItem> HandleReward(int finishedLevelId) {
  // The count does not include this chest yet. With an index of 5, counts 0 to 3 ask for one card
  // and counts from 4 on for two.
  const int cardsWanted = UserCacheMgr::Instance().GetStarBoxCount() < Config().StarBoxIndex - 1 ? 1 : 2;
  const std::vector<int> cardIds = CardCollectionDataManager::Instance().GetRandomCardId(cardsWanted, finishedLevelId);
  // Props fill the places that the cards leave, also when fewer cards come back than were wanted.
  std::vector<RewardItemCfg> goods = DrawProps(kItemsInChest - static_cast<int>(cardIds.size()));
  UserAssetMgrExd::AddItemsWithQuality(goods);
  std::vector<RewardItem> shown = ToChestRewards(goods);
  for (RewardItem& card : GrantCards(cardIds)) {
    // The cards join `goods` only after the props have been added to the player's assets, because
    // `GrantCards` has booked them already. From here on the list serves the report.
    goods.push_back({card.ItemId, 1});
    shown.push_back(std::move(card));
  }
  GameBuryingPointManager::Instance().MTGetGameItem(goods, EnumEntryGetGameItem::StarChest);
  return shown;
}

std::vector<ProgressBarAndReward> OpenCompleted(int stars, int finishedLevelId) {
  const std::vector<int>& prices = Config().StarNeedCount;
  // A price of 0 would keep the loop below running forever. The empty table is ruled out first
  // because `min` needs an element.
  if (prices.empty() || std::ranges::min(prices) < 1) return {};
  UserCacheMgr& player = UserCacheMgr::Instance();
  std::vector<ProgressBarAndReward> steps;
  // The price is read again after each chest. With 25 stars and a steady price of 10 the steps are
  // 10/10, 10/10 and a last one of 5/10.
  for (int need = player.GetStarBoxNeedCount(); stars >= need; need = player.GetStarBoxNeedCount()) {
    steps.push_back({need, need, HandleReward(finishedLevelId)});
    player.AddUserStarCount(-need);
    player.AddStarBoxCount();
    // The props are on disk already; their price must be too, or a crash would give the chest again.
    player.MustSaveCache();
    stars -= need;
  }
  steps.push_back({stars, player.GetStarBoxNeedCount(), {}});
  return steps;
}

}  // namespace ZtGame::StarChest
