/*
 * Builds the screens on which reward shows can be tried with fixed sample data. A preview is a
 * function that fills an empty node; Add wraps it in a screen that makes the stage, registers the
 * stage's counters and then runs the preview. The counters must be registered first, because
 * previews look them up by shared names to find where things fly. Several previews hand samples to
 * the animation hub, and some place nodes in the hub's own layer instead of the node that is
 * cleared before a replay.
 */
#include "game/dialogs/animation/reward_previews.h"

#include <fmt/format.h>

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_screens.h"
#include "game/app/preview_exit.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/animation/coin_collectors.h"
#include "game/dialogs/animation/got_lots_rewards_animation.h"
#include "game/dialogs/animation/player_asset_got_animation.h"
#include "game/dialogs/animation/reward_counters.h"
#include "game/dialogs/common/dialog_give_user_rewards.h"
#include "game/dialogs/common/dialog_reward_result.h"
#include "game/dialogs/common/item_tips.h"
#include "game/dialogs/components/bezier_move_component.h"
#include "game/dialogs/components/prop_flip_node_view.h"
#include "game/dialogs/components/tip_behaviour.h"
#include "game/dialogs/result/double_star.h"
#include "game/dialogs/result/new_game_win_star_animation.h"

namespace ZtGame {
namespace {

using namespace GoodsIDs;

// Gets an empty node that covers the stage.
using Preview = std::function<void(Node& props)>;

// Samples takes its entries from the front, so the order decides what a short preview shows: two
// samples are the hourglass-id and wand entries, and the coins appear from four upwards.
constexpr RewardItemCfg kSamples[] = {{GourGlassId, 2}, {MagicWandId, 1}, {DiceId, 3},   {CoinId, 250},
                                      {LightId, 5},     {LifeId, 2},      {PearlId, 10}, {MagnetInfiniteId, 120},
                                      {AddSlot, 1},     {MagicHatId, 1}};

// The count must lie between 0 and 10, the length of kSamples, as nothing checks it here. The
// largest request is kMaxChestRewards, which is 9.
std::vector<RewardItemCfg> Samples(int count) { return {kSamples, kSamples + count}; }

AnimationMoboManager& Hub() { return AnimationMoboManager::Instance(); }

void RegisterCounters(Node& stage) {
  using enum EnumTransformName;
  auto& registry = TransformAssetManager::Instance();
  // Each counter is registered twice: the whole node under the name by which its text is updated,
  // and the picture inside it under the name that flights use as their target.
  for (const auto& [name, counter, icon] : {std::tuple{"Coins", PlayerAssetCoin, PlayerCoin},
                                            {"Pearls", PlayerAssetPearl, PlayerPearl},
                                            {"Lives", PlayerAssetHeart, PlayerHeart}}) {
    Node& node = stage.At(name);
    registry.SetTransform(counter, node);
    registry.SetTransform(icon, node.At("ImageBg/ImageCoin"));
    node.Require<PlayerAssetTextGotAnimation>().UpdateUI();
  }
  // The stage's own button stands where the play button would be, so DialogGiveUserRewards::Claim,
  // which sends its rewards to GameStartButton, has a place to aim at.
  registry.SetTransform(GameStartButton, stage.At("Again"));
  registry.SetTransform(CurrentScene, stage);
}

void Add(std::string name, Preview preview) {
  // The preview is captured by value, because the screen is opened long after
  // RegisterRewardPreviews has returned.
  DevScreens::Instance().Add(std::move(name), [preview] {
    Node& stage = Instantiate("RewardStage", World::Instance().Scene());
    RegisterCounters(stage);
    AddPreviewExit();
    const auto play = [&props = stage.At("Props"), preview] {
      // What the last run left under the props goes first, so that each preview starts from an
      // empty node.
      props.DestroyChildren();
      preview(props);
    };
    // The button gets its own copy of the function, which holds a reference to a child of the
    // stage. Naming the stage as the owner ties the connection to the node that the reference
    // depends on.
    stage.At<Button>("Again").onClick.Connect(stage, play);
    play();
  });
}

Node& AddIcon(Node& parent, std::string name, std::string_view sprite, Vec2 position) {
  Node& icon = parent.AddChild(std::move(name));
  icon.Add<Image>().SetSprite(sprite);
  icon.SetSize(Vec2{110});
  icon.SetLocalPosition(position);
  return icon;
}

// Answers the name under which it is registered.
std::string PlaceChest(Node& props) {
  Node& chest = Instantiate(Common::TREASURECHEST, props);
  chest.SetScale(0.35f);
  chest.SetLocalPosition({-220, 200});
  TransformAssetManager::Instance().SetTransform(Common::TREASURECHEST, chest);
  return Common::TREASURECHEST;
}

void ShowLevelChest(Node& props, int rewards) {
  PlaceChest(props);
  Hub()
      .OnCollectionGoodsFromEvent({.LevelRewards = Samples(rewards), .CollectionData = {{Const::LEVEL_FAKE_CHEST, 1}}})
      .Forget();
}

void ShowCardChest(Node& props) {
  // The list goes through the same conversion as a real chest, so an entry without a goods row
  // would be left out and the following ones would move up. The index below relies on the dice
  // being kept: without them it would mark 10012 as new instead of 10001.
  std::vector<RewardItem> items = ToChestRewards({{{DiceId, 1}, {10001, 1}, {10012, 1}}});
  items[1].IsNew = true;
  Hub().PlayRewardAnimationFromTreasureBox(items, PlaceChest(props)).Forget();
}

void ShowOceanChest(Node& props) {
  const std::vector<UserAssetItem> items{{.id = CoinId, .Quantity = 500}, {.id = LifeInfiniteId, .Quantity = 30}};
  Hub().OpenOceanChestWithId(3, items, PlaceChest(props), Const::EnumRewardFlyToDefault()).Forget();
}

void ShowManyRewards(Node&) {
  TreasureBoxAnimationData data{.WherePlay = Const::EnumRewardFlyToDefault()};
  // ToRewardItem is used directly, without the limit of ToChestRewards, so all ten samples are
  // shown, one more than a chest of goods holds.
  for (const RewardItemCfg& reward : kSamples) data.RewardItems.push_back(ToRewardItem(reward));
  Hub().PlayShow(std::make_unique<GotLotsRewardsAnimation>(), std::move(data)).Forget();
}

// Wins `earned` stars on top of `held`.
Preview StarBlock(int held, int earned, bool doubled = false, bool counts = true) {
  // The values are copied into the preview, because it outlives this call and runs again on each
  // replay.
  return [=](Node& props) {
    GameStarInfo star{counts, earned, doubled, 2 * earned, held};
    star.AfterUpdateOwnStar = held + star.FinalStarCount();
    UserCacheMgr& player = UserCacheMgr::Instance();
    // Only the difference is added, which may be negative: a player with 10 stars and a target of
    // 7 gets -3. Replays and other star previews therefore do not pile up stars. The total after
    // the win is in place before the animation starts.
    player.AddUserStarCount(star.AfterUpdateOwnStar - player.CurrentStarCount());
    // The backdrop lets touches through to whatever lies beneath it.
    Instantiate("Backdrop", props).Require<Image>().SetCatchesPointer(false);
    Node& block = Instantiate("WinStarBlock", props);
    block.At<Text>("smallBg/levelTex").SetKey("level_num", {"1/20"});
    // Each run has to register the star of its own block, since the block of the run before was
    // destroyed with the other children of the props.
    TransformAssetManager::Instance().SetTransform(EnumTransformName::BlueStarBar,
                                                   block.At("StarProgress/RewardRoot/Star"));
    block.Require<NewGameWinStarAnimation>().InitStart(star, 1);
  };
}

void ShowDoubleStarBadge(Node& props) {
  Node& badge = Instantiate("DoubleStarFly", props);
  badge.Require<Canvas>().SetOverrideSorting(false);
  // The badge flies to the heart counter of the stage and removes itself on arrival. The event
  // that follows is posted only after the flight has been given its destination.
  badge.Require<DoubleStarBufferFlyToStarAnimation>().FlyToDestination(
      FindCounter(EnumTransformName::PlayerHeart)->WorldPosition(), [&badge] { badge.Destroy(); });
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_TILES_FALL_OVER);
}

void CountUpCoins(bool isFirst, bool /*isLast*/, int /*value*/) {
  auto& counter = FindCounter(EnumTransformName::PlayerAssetCoin)->Require<PlayerAssetTextGotAnimation>();
  // The first coin announces the whole amount and the length of the count; every coin, the first
  // included, then reports its arrival. The 100 has to match the Add value in ShowTurningCoins.
  if (isFirst) counter.OnPlayerAssetFirstArrive(100, 0.9f);
  counter.OnPlayerAssetArrive();
}

void ShowTurningCoins(Node&) {
  auto& collector = CoinCollector::Instance();
  // The collector is a single shared instance, so its node is moved into the hub's layer instead
  // of being created for each run.
  collector.GetNode().SetParent(Hub().Layer());
  const Vec2 counter = FindCounter(EnumTransformName::PlayerCoin)->WorldPosition();
  collector.WaitOnNotifyCoinCollect({.EndPos = counter, .Add = 100, .OnMoveToDest = CountUpCoins}, {}).Forget();
}

void ShowFlights(Node&) {
  // Amounts, starting positions and node names are kept in separate maps with the goods id as
  // their common key. Only the coins get an explicit position here.
  EventDataCollectionUserAsset gains{.CollectionData = {{CoinId, 120}, {PearlId, 10}, {LifeInfiniteId, 60}},
                                     .CollectionPosition = {{CoinId, ScreenToWorld({150, 640})}}};
  const auto place = [&](int id, std::string_view sprite, Vec2 position) {
    std::vector<std::string>& names = gains.CollectionAssetWithNodeNames[id];
    // The number of names so far makes each name distinct within its goods: the three pearls
    // become goods_pearl_0, goods_pearl_1 and goods_pearl_2. The node must carry exactly the name
    // that is listed.
    names.push_back(fmt::format("{}_{}", sprite, names.size()));
    AddIcon(Hub().Layer(), names.back(), sprite, position);
  };
  place(CoinId, "goods_coin", {-210, 0});
  for (const Vec2 position : {Vec2{-70, -120}, {0, -40}, {70, -120}}) place(PearlId, "goods_pearl", position);
  place(LifeInfiniteId, "goods_life_unlimited", {210, 0});
  // Coins and pearls are really added to the player before the flight, in the same amounts as in
  // CollectionData. The unlimited life flies without being granted.
  UserAssetMgrExd::AddItemsWithQuality({{{CoinId, 120}, {PearlId, 10}}});
  gains.OnCompleteAction = [] {
    FindCounter(EnumTransformName::PlayerAssetCoin)->Require<PlayerAssetTextGotAnimation>().UpdateUI();
  };
  Hub().OnCollectionGoodsFromEvent(gains).Forget();
}

Task<> ShowGiftFlight(Node& props) {
  // The reference to the props is used only before the first wait, so the coroutine may outlast
  // that node.
  const Ref<Node> gift = AddIcon(props, "popChest", "flop_box_003", {0, -200});
  TransformAssetManager::Instance().SetTransform(gift->Name(), gift);
  co_await Hub().PlayGotTransformNodeToPlayer(gift->Name(), ScreenToWorld({360, 1000}), true, 0, 0.6f);
  // A replay during the flight destroys the children of the props, the gift among them, so the
  // reference is tested before it is used again.
  if (gift) gift->Destroy();
}

void ShowTips(Node& props) {
  const Node& chests = Instantiate("RewardTipsPreview", props);
  Node& gift = chests.At("Gift");
  gift.Require<Button>().onClick.Connect(gift, [&gift] {
    // A new tip is made for each touch. Its SetData also starts the timer that removes it, so
    // nothing here has to keep track of it.
    Node& tip = Instantiate("ItemTipInBox", Hub().Layer());
    tip.Add<ItemTipInBoxView>().SetData(Samples(3));
    tip.SetWorldPosition(gift.WorldPosition());
  });
  // This only stores the contents; the bubble is made when the node is touched. The last value is
  // the world height at which it appears.
  chests.At<ItemTipInSaveFishWeekReward>("Weekly").SetData({{SaveFishActivityFlag, 5}, {DiceId, 1}}, "120", 0.5f);
}

void ShowSmallViews(Node& props) {
  const Node& views = Instantiate("SmallViewsPreview", props);
  views.At<PropFlipNodeView>("Flip").UpdateData("goods_wand", 2);
  views.At<BezierMoveComponent>("Pearl").Move({-2, -1}, {2, 3.5f});
  views.At<Button>("Info").onClick.Connect(&views.At<TipBehaviour>("Tip"), &TipBehaviour::Open);
}

}  // namespace

void RegisterRewardPreviews() {
  for (int count = 1; count <= kMaxChestRewards; ++count) {
    // The count is captured by value, as the loop has ended by the time a screen is opened.
    Add(fmt::format("chest-{}", count), [count](Node& props) { ShowLevelChest(props, count); });
  }
  Add("chest-cards", ShowCardChest);
  Add("chest-ocean", ShowOceanChest);
  Add("stars", StarBlock(1, 3));
  Add("stars-chest", StarBlock(4, 3));
  Add("stars-double", StarBlock(0, 2, true));
  Add("stars-two-chests", StarBlock(13, 3));
  Add("stars-replay", StarBlock(0, 1, false, false));
  Add("stars-badge", ShowDoubleStarBadge);
  Add("rewards-many", ShowManyRewards);
  Add("rewards-flights", ShowFlights);
  Add("rewards-turning-coins", ShowTurningCoins);
  Add("rewards-gift-flight", [](Node& props) { ShowGiftFlight(props).Forget(); });
  Add("rewards-in-place", [](Node& props) { Hub().PlayCollectionItemWithoutFlying(props, Samples(3)).Forget(); });
  Add("rewards-tips", ShowTips);
  Add("rewards-given", [](Node&) { PopupMgr::Instance().Open<DialogGiveUserRewards>({Samples(2)}); });
  Add("rewards-result", [](Node&) { PopupMgr::Instance().Open<DialogRewardResult>({}); });
  Add("small-views", ShowSmallViews);
}

}  // namespace ZtGame
