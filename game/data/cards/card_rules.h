#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "game/data/cards/collection_view_data.h"
#include "game/data/config/card_config.h"
#include "game/data/ids/goods_ids.h"

// The draw of a star chest's cards and the milestones of the collection.
namespace ZtGame::CardRules {

using Cards = std::span<const CardCollectableItemCfg>;

// The number that ends the row's CardId; 0 when there is none.
int CardIdOf(const CardCollectableItemCfg& card);

// The more cards are missing, the likelier each draw is a new one; the others repeat an owned card. Gold cards join
// the draw late in the game, for themes that the player has begun.
std::vector<int> Draw(Cards cards, std::span<const int> owned, int count, int finishedLevel,
                      engine::RandomStream& random);

// The further cards that each milestone needs, and what it pays. After the last the track starts again.
inline constexpr std::array ChestConfig{6, 9, 12, 6, 9, 12};
inline constexpr std::array<RewardItemCfg, ChestConfig.size()> ChestRewardConfig{{{GoodsIDs::GourGlassId, 5},
                                                                                  {GoodsIDs::DiceId, 5},
                                                                                  {GoodsIDs::MagicWandId, 5},
                                                                                  {GoodsIDs::GourGlassId, 5},
                                                                                  {GoodsIDs::DiceId, 5},
                                                                                  {GoodsIDs::MagicWandId, 5}}};

// A place on the milestone track.
struct TrackPosition {
  int cards = 0;  // all that are owned
  int step = 0;   // the milestone in progress
};

// Moves the position on to `ownedCount` cards. Returns the bar as it stood and, when there are new cards, each
// milestone reached and then the one in progress.
std::vector<ProgressAndReward> Advance(TrackPosition& position, int ownedCount);

}  // namespace ZtGame::CardRules
