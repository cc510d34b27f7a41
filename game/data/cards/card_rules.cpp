/*
 * Decides which cards a chest holds and which milestones a growing collection reaches. It keeps no
 * state: the caller passes in the owned cards, the track position and the random stream. Draw
 * first lists the missing cards, then picks from them or from the owned ones. Advance walks the
 * circular milestone track and updates the caller's position.
 */
#include "game/data/cards/card_rules.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "framework/util/string_extention.h"
#include "game/prelude.h"

namespace ZtGame::CardRules {
namespace {

constexpr int kWelcomeCard = 10022;
constexpr int kLastLevelWithoutGold = 50;
constexpr int kCardsThatBeginATheme = 2;
constexpr int kSteps = ChestConfig.size();

constexpr int CardsBefore(int step) { return std::accumulate(ChestConfig.begin(), ChestConfig.begin() + step, 0); }

bool Owns(std::span<const int> owned, int cardId) { return std::ranges::find(owned, cardId) != owned.end(); }

std::vector<int> GoldCardsOfBegunThemes(Cards cards, std::span<const int> owned) {
  std::map<std::string_view, int> ownedByTheme;
  for (const CardCollectableItemCfg& card : cards) {
    if (card.IsGoldCard == 0 && Owns(owned, CardIdOf(card))) ++ownedByTheme[card.ThemeId];
  }
  std::vector<int> gold;
  for (const CardCollectableItemCfg& card : cards) {
    const int cardId = CardIdOf(card);
    if (card.IsGoldCard == 1 && cardId > 0 && ownedByTheme[card.ThemeId] >= kCardsThatBeginATheme)
      gold.push_back(cardId);
  }
  return gold;
}

int AnyOf(std::span<const int> cardIds, RandomStream& random) {
  return cardIds[random.Range(0, static_cast<int>(cardIds.size()))];
}

ProgressAndReward Bar(int step, int progress, bool reached) {
  return {.Progress = progress, .Max = ChestConfig[step], .Rewards = ChestRewardConfig[step], .isCollected = reached};
}

}  // namespace

int CardIdOf(const CardCollectableItemCfg& card) {
  return ParseNumber<int>(Split(card.CardId, "_").back()).value_or(0);
}

std::vector<int> Draw(Cards cards, std::span<const int> owned, int count, int finishedLevel, RandomStream& random) {
  // An empty collection gets this one card whatever the count. Past this point owned is not empty,
  // as AnyOf needs for the repeats.
  if (owned.empty()) return {kWelcomeCard};

  const auto normalCount = std::ranges::count(cards, 0, &CardCollectableItemCfg::IsGoldCard);
  std::vector<int> missing(normalCount);
  // The Ids of normal cards are not read from the table, so they must follow CardCollectionStartId
  // without gaps.
  std::iota(missing.begin(), missing.end(), GoodsIDs::CardCollectionStartId + 1);
  if (finishedLevel > kLastLevelWithoutGold) {
    std::ranges::copy(GoldCardsOfBegunThemes(cards, owned), std::back_inserter(missing));
  }
  std::erase_if(missing, [&](int cardId) { return Owns(owned, cardId); });

  std::vector<int> drawn;
  // A card that alone is missing is never drawn: the last two have to come in one chest.
  if (missing.size() > 1) {
    // With 90 normal cards and 30 missing, each draw is new with a chance of 1/3. Gold cards raise
    // only the upper number. The missing list does not shrink between draws, so one chest can hold
    // a new card twice.
    const float chance = static_cast<float>(missing.size()) / static_cast<float>(normalCount);
    for (int i = 0; i < count; ++i) {
      if (random.Value() < chance) drawn.push_back(AnyOf(missing, random));
    }
  }
  while (std::ssize(drawn) < count) drawn.push_back(AnyOf(owned, random));
  return drawn;
}

std::vector<ProgressAndReward> Advance(TrackPosition& position, int ownedCount) {
  int step = std::clamp(position.step, 0, kSteps - 1);
  // A full lap is 54 cards, so 58 cards at step 0 give 58 % 54 = 4 of 6. With 61 owned, progress
  // becomes 7, which fills that bar and leaves 1 of 9, and the position becomes {61, 1}.
  int progress = std::max(position.cards - CardsBefore(step), 0) % CardsBefore(kSteps);
  std::vector<ProgressAndReward> bars{Bar(step, progress, false)};
  if (ownedCount <= position.cards) return bars;

  progress += ownedCount - std::max(position.cards, 0);
  for (; progress >= ChestConfig[step]; step = (step + 1) % kSteps) {
    bars.push_back(Bar(step, ChestConfig[step], true));
    progress -= ChestConfig[step];
  }
  bars.push_back(Bar(step, progress, false));
  position = {ownedCount, step};
  return bars;
}

}  // namespace ZtGame::CardRules
