/*
 * Runs the card book: a list with one block for each theme and a milestone bar above it. OpenBook
 * fetches viewData_, from which the list's callbacks, the bar and the chests then work. The bar
 * goes through the milestones in order and waits at each collected one until its chest has been
 * opened. The prop counters come up for a chest's reward and leave shortly after it.
 */
#include "game/lobby/cards/dialog_card_collection.h"

#include "engine/clips/animator.h"
#include "engine/draw/image.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/cards/card_collection_data_manager.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/notices/dialog_common_notice.h"
#include "game/lobby/cards/card_list_view_item.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr int kCardsInRow = 3;
constexpr int kMaxRows = 4;
// Indexed by the number of rows less one, so a block of two rows is 505 high.
constexpr float kBlockHeights[kMaxRows] = {321, 505, 705, 881};
constexpr float kFillSeconds = 0.5f;
constexpr float kCountersLinger = 0.4f;
constexpr float kCountersExit = 0.1f;

// Rounds up to whole rows: seven cards give (7 + 2) / 3 = 3. Thirteen would need five rows and are
// held to four, and a theme without cards also gets four.
int RowsOf(const CollectionListItemData& theme) {
  const int rows = (static_cast<int>(theme.CardDatas.size()) + kCardsInRow - 1) / kCardsInRow;
  return rows > 0 ? std::min(rows, kMaxRows) : kMaxRows;
}

// The kinds are the props' goods ids, which are also the names of their counters.
RewardFlyTable PropCounters() {
  return {{EnumGoodType::GourGlassId, EnumTransformName::GourGlassId},
          {EnumGoodType::MagicWandId, EnumTransformName::MagicWandId},
          {EnumGoodType::DiceId, EnumTransformName::DiceId}};
}

// An unknown goods id leaves the picture as it is.
void ShowReward(const Node& progress, const RewardItemCfg& reward) {
  if (const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId))
    progress.At<Image>("rewards").SetSprite(AssetBundleCacheManager::Instance().GetSpriteSync(goods->Image2));
}

}  // namespace

void DialogCardCollection::Open(bool reOpen) {
  Popup4Base::Open(reOpen);
  // Still empty until RegisterPropCounters has run, which hides the counters itself; it also stays
  // empty if the dialog has no such node.
  if (propContainer_) propContainer_->SetActive(false);
}

Task<> DialogCardCollection::OpenBook() {
  const Node& head = GetNode().At("head");
  progress_ = head.At("progress");
  BindClick(head.At("Challenge_Close"), this, [this] { Close(); });
  BindClick(head.At("Collection_Details"), this, [] { PopupMgr::Instance().Open<DialogCardCollectionTip>(); });
  RegisterPropCounters();

  CardCollectionDataManager& collection = CardCollectionDataManager::Instance();
  GetNode().At<ListView>("cardContainer/cardsList").SetSource(*this);
  viewData_ = collection.GetCollectionUIData();
  // Puts the first milestone on the bar at once, so that it is already there while the tip is
  // open.
  if (!viewData_.ProgressAndRewards.empty()) ShowBar(viewData_.ProgressAndRewards.front());
  if (viewData_.IsFirstEnterDialog)
    co_await PopupMgr::Instance().WaitOpen<DialogCardCollectionTip>({}, {}, {}, PopupGrade::Two);

  // Not awaited, so the reward can be tapped while the bar is still running.
  ShowProgressAniamtion().Forget();
  collection.OpenCollectionDialog();
  BindClick(progress_->At("rewards"), this, [this] { OnTouchReward(); });
}

void DialogCardCollection::RegisterPropCounters() {
  propContainer_ = GetNode().Find("PlayerProps");
  if (!propContainer_) return;
  propContainer_->SetActive(false);
  for (const auto& [kind, name] : PropCounters())
    TransformAssetManager::Instance().SetTransform(name, propContainer_->Find(std::to_string(static_cast<int>(kind))));
}

void DialogCardCollection::OnTouchReward() {
  // The notice may outlast the book, hence the reference that is checked before closing.
  const auto play = [book = Ref<DialogCardCollection>(this)] {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_ENTER_NORMAL_GAME_LEVEL);
    if (book) book->Close();
  };
  PopupMgr::Instance().Open<DialogCommonNotice>(
      {.TitleLocalKey = "loading_notice",
       .ContentLocalKey = "go_play_get_card",
       .ButtonsMsg = {{"ok", Localize("level_num", {UserCacheMgr::Instance().GetCurrentLevel()})}},
       .Buttons = {{"ok", play}},
       .BackgroundSupportClose = false});
}

// The first milestone is shown without a fill, the later ones fill from zero. With 3 of 3
// collected and then 4 of 10, the bar shows 3 of 3, the chest opens, and the bar then fills to 4
// of 10. The loop holds a reference into viewData_, which must not be replaced while it runs.
Task<> DialogCardCollection::ShowProgressAniamtion() {
  const std::vector<ProgressAndReward>& steps = viewData_.ProgressAndRewards;
  for (const ProgressAndReward& step : steps) {
    if (&step != &steps.front()) co_await FillBar(step);
    ShowBar(step);
    if (step.isCollected) co_await OpenMilestoneChest(step.Rewards);
  }
}

void DialogCardCollection::ShowBar(const ProgressAndReward& step) {
  ShowProgress(progress_->At("bar"), progress_->At("txtProgress"), step.Progress, step.Max);
  ShowReward(*progress_, step.Rewards);
}

// The bar moves smoothly while the label drops the fraction: at 2.5 of 10 the bar is a quarter
// full and the label counts 2.
Tween DialogCardCollection::FillBar(const ProgressAndReward& step) {
  return TweenValue(this, 0, static_cast<float>(step.Progress), kFillSeconds, [this, max = step.Max](float cards) {
    progress_->At<Image>("bar").SetFillAmount(cards / static_cast<float>(max));
    progress_->At<Text>("txtProgress").SetText(CountOutOf(static_cast<int>(cards), max));
  });
}

Task<> DialogCardCollection::OpenMilestoneChest(RewardItemCfg reward) {
  AnimationMoboManager& hub = AnimationMoboManager::Instance();
  Node& chest = Instantiate(Common::TREASURECHEST, hub.Layer());
  chest.SetWorldPosition(progress_->At("rewards").WorldPosition());
  // The reward animation below is given this same name as its source, so the chest has to be
  // registered first.
  TransformAssetManager::Instance().SetTransform(Common::TREASURECHEST, chest);

  RewardItem item = AnimationMoboManager::ConvertRewardItemConfigToRewardItem(reward);
  // PropCounters lists its counters by goods id, so the item's kind must be that id to match one
  // of them.
  item.GoodType = static_cast<EnumGoodType>(reward.GoodsId);
  const auto beforeCollection = [book = Ref<DialogCardCollection>(this)] {
    if (book) book->ShowPropCounters();
    return Task<>();
  };
  co_await hub.PlayRewardAnimationFromTreasureBox(std::vector{item}, Common::TREASURECHEST, PropCounters(),
                                                  beforeCollection);
  HidePropCounters();
}

void DialogCardCollection::ShowPropCounters() {
  if (!propContainer_) return;
  // Cancels a HidePropCounters still under way from the previous chest, which would otherwise
  // switch the counters off in the middle of this one.
  KillTweens(propContainer_);
  propContainer_->SetActive(true);
  propContainer_->Require<Animator>().Play("CollectPlayerPropsAni001");
}

// Returns at once, so the bar moves on to the next milestone meanwhile. The leaving clip starts
// after 0.4 s and the node is switched off 0.1 s later.
void DialogCardCollection::HidePropCounters() {
  if (!propContainer_) return;
  Node& box = *propContainer_;
  Sequence(box)
      .AppendInterval(kCountersLinger)
      .AppendCall([&box] { box.Require<Animator>().Play("CollectPlayerPropsAni002"); })
      .AppendInterval(kCountersExit)
      .AppendCall([&box] { box.SetActive(false); });
}

// Must agree with the block that GetCellView picks, so both go by RowsOf.
float DialogCardCollection::GetCellViewSize(int index) {
  return kBlockHeights[RowsOf(viewData_.ListItemData[index]) - 1];
}

Node& DialogCardCollection::GetCellView(ListView& list, int index) {
  const CollectionListItemData& theme = viewData_.ListItemData[index];
  const int rows = RowsOf(theme);
  // The row count selects the kind of block: seven cards take "CardTheme_3" with nine slots, of
  // which SetData hides the last two.
  Node& block = list.TakeCell(fmt::format("CardTheme_{}", rows));
  // A block that is used again already has the component, and SetData then overwrites its
  // contents.
  block.GetOrAdd<CardListViewItem>().SetData(theme, rows * kCardsInRow);
  block.SetName(fmt::format("CardTheme_{}_{}", rows, index));
  return block;
}

void DialogCardCollectionTip::OnFirstFrame() {
  GetNode().At("DialogCollectionContent/ImageBg").GetOrAdd<Button>().onClick.Connect(this, [this] { Close(); });
}

}  // namespace ZtGame
