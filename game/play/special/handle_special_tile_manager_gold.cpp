// The gold collection: some tiles carry gold that crumbles while they lie free, and enough of it earns a reward.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "framework/events/zt_event_center.h"
#include "framework/json/json.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/class_extension.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr int kFirstSlotGoods = 4000;
// The time for filling the whole bar; a part of it takes the same part of the time.
constexpr float kFullBarSeconds = 1.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr int kFlightOrder = 4;

// Goods with these ids are not added to the player's assets: GrantCollectReward raises the number
// of slots for them instead.
bool IsExtraSlot(const RewardItemCfg& reward) { return reward.GoodsId >= kFirstSlotGoods; }
bool HasGold(const TileItemHandle& tile) { return tile.goldStepCount > 0; }
bool GoldTileSelect(const TileItemHandle& tile) { return tile.IsMatchable() && !tile.FindOverlay<HandleTileSeaweed>(); }

// The store holds a JSON array of level ids. Text that does not parse counts as an empty list, so
// no level is then taken as paid.
std::vector<std::string> PaidLevels() {
  const std::string stored = LocalPrefsHelper::GetString(GameLocalPrefKeys::KEY_GAME_CHALLENGE_COLLECT);
  return TryFromJson<std::vector<std::string>>(stored).value_or(std::vector<std::string>{});
}

// Rewrites the whole list with the id at its end. A repeated id does no harm, since IsGoldPaid
// only asks whether there is at least one.
void MarkGoldPaid(const std::string& levelId) {
  std::vector<std::string> levels = PaidLevels();
  levels.push_back(levelId);
  LocalPrefsHelper::SetString(GameLocalPrefKeys::KEY_GAME_CHALLENGE_COLLECT, ToJson(levels));
}

// With the count at zero HasGold fails at once, so the tile cannot be collected again while its
// coin is still flying.
void RemoveGold(TileItemHandle& tile) {
  tile.goldStepCount = 0;
  tile.UpdateGold(false);
}

}  // namespace

bool HandleSpecialTileManager::IsGoldPaid(const std::string& levelId) {
  return std::ranges::count(PaidLevels(), levelId) > 0;
}

void HandleSpecialTileManager::HandleCreateGoldTile() {
  if (!gameCollectEvent) return;
  TileList candidates = TilesWhere(tileItemManager->levelRemianTile, GoldTileSelect);
  if (gameCollectEvent->Count > std::ssize(candidates)) {
    Log::Warning("Collect event {} asks for {} gold tiles, but the board has room for {}", gameCollectEvent->CollectId,
                 gameCollectEvent->Count, candidates.size());
  }
  Random::Shuffle(candidates);
  // Cutting a shuffled list gives a random choice without repeats. The clamp keeps the cut within
  // the list: five asked of three candidates gives three, and a negative count gives none.
  candidates.resize(std::clamp<int>(gameCollectEvent->Count, 0, static_cast<int>(candidates.size())));
  for (const auto& tile : candidates) {
    tile->goldStepCount = gameCollectEvent->StepCount;
    tile->UpdateGold(true);
  }
}

// False without an event and after its last step has been granted; from then on
// UpdateCollectGoldInfo does nothing.
bool HandleSpecialTileManager::HasRewardAhead() const {
  return gameCollectEvent && int_rewardIndex < std::ssize(gameCollectEvent->Rewards);
}

// The index must be one of the event's steps, as at() throws otherwise. A reward id that the
// config does not know gives an empty list.
HandleSpecialTileManager::Rewards HandleSpecialTileManager::RewardsOfStep(int index) const {
  const Rewards* rows = GameCommonConfigMgr::Instance().GetRewardInfoById(gameCollectEvent->Rewards.at(index).RewardId);
  return rows ? *rows : Rewards{};
}

std::optional<std::vector<RewardItemCfg>> HandleSpecialTileManager::CollectRewardInfo() const {
  if (!gameCollectEvent || !bool_getCollectReward) return std::nullopt;
  return RewardsOfStep(0);
}

// This is more than display: it sets int_collectAllCount, the goal that UpdateCollectGoldInfo
// compares with. It has to run after ResetData and before gold is collected, or the goal is still
// 0 and the first piece earns the reward.
void HandleSpecialTileManager::UpdateRewardUI() {
  if (!HasRewardAhead()) return;
  int_collectAllCount = gameCollectEvent->Rewards[int_rewardIndex].StepCount;
  const Rewards rewards = RewardsOfStep(int_rewardIndex);
  Node& item = gameWindow->ima_CollectRewardItem->GetNode();
  // One reward shows as its own icon and several show as the box. An empty list hides both.
  item.SetActive(rewards.size() == 1);
  gameWindow->object_CollectBox->SetActive(rewards.size() > 1);
  if (rewards.size() != 1) return;

  const RewardItemCfg& reward = rewards.front();
  if (const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId)) {
    gameWindow->ima_CollectRewardItem->SetSprite(goods->Image2);
  }
  gameWindow->textpro_CollectCount->SetText(std::to_string(reward.Num));
  gameWindow->textpro_CollectCount->GetNode().SetActive(reward.Num > 1);
  item.At("Image").SetActive(reward.Num > 1);
}

// The step that has just been granted is still shown, so that its last gold fills the bar.
void HandleSpecialTileManager::UpdateCollectProgress() {
  if (!gameCollectEvent || gameCollectEvent->Rewards.empty()) return;
  // StepCount runs on from step to step, so the bar shows the part since the previous one. With
  // steps at 5 and 12 and 8 collected, it reads 3/7. At 12 the grant has already moved
  // int_rewardIndex to 2; taking one off keeps the base at 5, and the bar reads 7/7 instead of
  // starting from 12.
  const int step = int_rewardIndex - (bool_getCollectReward ? 1 : 0);
  const int base = step > 0 ? gameCollectEvent->Rewards[step - 1].StepCount : 0;
  // At least 1, so that the share below never divides by zero.
  const int total = std::max(int_collectAllCount - base, 1);
  const int shown = std::min(int_collectCount - base, total);
  gameWindow->textpro_CollectProgress->SetText(fmt::format("{}/{}", shown, total));

  const Ref<Image> bar = gameWindow->ima_CollectProgress;
  const float share = static_cast<float>(shown) / static_cast<float>(total);
  // Coins can land shortly after one another, and two tweens must not drive the same bar.
  progressTween_.Kill();
  // The time follows the distance: from 0.2 to 0.6 takes 0.4 * 1.5 = 0.6 seconds. A share below
  // the present fill takes no time, so the bar drops back at once.
  progressTween_ =
      TweenFill(bar, share, std::max(share - bar->FillAmount(), 0.0f) * kFullBarSeconds).TieTo(this).OnComplete([this] {
        gameWindow->object_CollectRight->SetActive(bool_getCollectReward);
      });
}

void HandleSpecialTileManager::UpdateCollectGoldInfo(TileItemHandle& tile, bool isUseProp) {
  if (!HasRewardAhead()) return;
  if (HasGold(tile)) {
    LogEventHelper::LogEvent("gold_tap");
    // The gold goes before any grant, so that the sweep in GrantCollectReward does not also break
    // the piece being collected.
    RemoveGold(tile);
    // The increment stands first, so gold counts even after the reward is earned. With a goal of
    // 5, the fifth piece grants it; a sixth raises the count to 6 but bool_getCollectReward stops
    // a second grant.
    const bool earned = ++int_collectCount >= int_collectAllCount && !bool_getCollectReward;
    // The grant is an argument, so it is finished before the flight starts. The player owns the
    // reward whatever becomes of the animation, which nobody waits for.
    FlyGold(tile, earned ? GrantCollectReward() : Rewards{}).Forget();
  }
  if (isUseProp) return;
  for (const auto& other : TilesWhere(tileItemManager->levelRemianTile, HasGold)) other->UpdateGold(false);
}

// Does all the bookkeeping of a reward at once and returns what was given, for ShowCollectReward
// to display later. Until ResetData clears bool_getCollectReward, no further step can be granted.
HandleSpecialTileManager::Rewards HandleSpecialTileManager::GrantCollectReward() {
  bool_getCollectReward = true;
  for (const auto& tile : TilesWhere(tileItemManager->levelRemianTile, HasGold)) {
    GameEffectManager::Instance().PlayGoldBroken(*tile->tra_effectPar, 3);
    RemoveGold(*tile);
  }
  LogEventHelper::LogEvent("gold_reward_reach");
  LogEventHelper::LogEvent("gold_reward_new");
  // Read before int_rewardIndex moves on below, or these would be the rewards of the next step.
  Rewards rewards = RewardsOfStep(int_rewardIndex);
  GameBuryingPointManager::Instance().MTGetGameItem(rewards, EnumEntryGetGameItem::CollectionFromGame);
  for (const RewardItemCfg& reward : rewards) {
    if (IsExtraSlot(reward)) {
      // Only the number changes here; the slot itself opens in OpenEighthSlot, once the reward has
      // been shown.
      ++tileItemManager->additionalNumberSlots;
    } else {
      UserAssetMgr::Instance().AddItemQuantity(reward.GoodsId, reward.Num);
    }
  }
  MarkGoldPaid(tileItemManager->gameData->LevelId());
  GameBattlePersistentDataHelper::Instance().SetCollectRewardIndex(++int_rewardIndex);
  return rewards;
}

Task<> HandleSpecialTileManager::FlyGold(Ref<TileItemHandle> tile, Rewards granted) {
  co_await PlayGoldTileMove(tile);
  // The text and bar wait for the coin to land, though int_collectCount rose at the tap. With two
  // coins in flight, the first to land already shows both.
  UpdateCollectProgress();
  if (!granted.empty()) co_await ShowCollectReward(std::move(granted));
}

Task<> HandleSpecialTileManager::PlayGoldTileMove(Ref<TileItemHandle> tile) {
  GameEffectManager& effects = GameEffectManager::Instance();
  effects.PlayGoldClick(tile->GetNode());
  const Node& shown = tile->image_gold->GetNode();
  // The flight uses a copy on another layer, so it does not depend on what happens to the tile in
  // the meantime.
  const Ref<Node> gold = shown.Clone(*tileItemManager->tra_clickPar);
  const Vec2 from = tile->GetNode().WorldPosition();
  const Vec2 to = gameWindow->tra_CollectGold->WorldPosition();
  gold->SetName("gold");
  // The board is scaled to fit the screen, the layer of the flight is not; the coin leaves at the size it was shown.
  gold->SetScale(shown.WorldScale() / tileItemManager->tra_clickPar->WorldScale());
  gold->SetWorldPosition(from);
  gold->Add<Canvas>().SetSortingOrder(kFlightOrder);
  // RemoveGold has run by now and may have hidden the original, and a copy takes over that state.
  gold->SetActive(true);

  const Ref<Node> trail = effects.PlayGoldTrails(*gold);
  TweenScale(gold, 0.6f, kFlightSeconds).SetEase(Ease::Linear);
  // The middle point is halfway across but still at the starting height. From (0, 0) to (4, 6) the
  // coin passes (2, 0), so it sets off sideways and then bends towards the counter, gaining speed.
  const Tween flight = TweenPath(gold, Space::World, {{(from.x + to.x) / 2, from.y}, to}, kFlightSeconds)
                           .SetEase(Ease::InQuad)
                           .OnUpdate([gold, trail] { trail->SetWorldPosition(gold->WorldPosition()); });
  if (!co_await flight) co_return;
  effects.PlayGoldCollect(*gameWindow->tra_CollectGold);
  gold->Destroy();
}

Task<> HandleSpecialTileManager::ShowCollectReward(Rewards granted) {
  float seconds = 0;
  for (const RewardItemCfg& reward : granted) {
    seconds = GameEffectManager::Instance().PlayCollectReward(reward, *gameWindow);
  }
  gameWindow->ima_CollectRewardItem->GetNode().SetActive(false);
  TweenAlpha(gameWindow->object_CollectReward, 0, 0.3f).OnComplete([window = gameWindow] {
    window->object_CollectBox->SetActive(false);
    window->object_CollectReward->SetActive(false);
  });
  co_await Delay(seconds);
  // `granted` is not empty here, as FlyGold has checked. A booster together with a slot both posts
  // the event and opens the slot; a slot alone only opens it.
  if (!std::ranges::all_of(granted, IsExtraSlot)) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_ADD_BOOSTER_SUCCEED);
  }
  if (std::ranges::any_of(granted, IsExtraSlot)) EightPosAni();
}

void HandleSpecialTileManager::EightPosAni() {
  OpenEighthSlot([](Node& slot) { GameEffectManager::Instance().PlayTileMagent(slot); });
}

// Runs in three steps, each started by the end of the one before: the bar jerks left, the slot is
// opened and flashed at the far end, and the bar shakes.
void HandleSpecialTileManager::OpenEighthSlot(void (*flash)(Node& slot)) {
  const Ref<Node> bar = gameWindow->tra_BottomPos;
  TweenMoveX(bar, Space::Local, -40, 0.05f).SetEase(Ease::Linear).TieTo(this).OnComplete([this, bar, flash] {
    tileItemManager->CheckNewSlot();
    flash(tileItemManager->SlotAnchor(kEighthSlot));
    // The shake starts from the shifted bar, so the anchored x has to be put back to 0 afterwards
    // or the bar would stay off centre.
    TweenShake(bar, {5, 0}, 0.5f).OnComplete([bar] { ClassExtension::SetAnchoredX(bar, 0); });
  });
}

}  // namespace ZtGame
