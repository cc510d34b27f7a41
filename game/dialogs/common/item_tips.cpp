/*
 * Shows small bubbles that list rewards as icons with numbers. ItemTipInBoxView is itself the
 * bubble and fills itself, while ItemTipInSaveFishWeekReward stores its contents and creates a
 * bubble in the animation layer on each touch. Both use FillBox for the icons and RemoveLater to
 * take the bubble away after a few seconds.
 */
#include "game/dialogs/common/item_tips.h"

#include "engine/draw/image.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/const.h"
#include "game/data/transform_asset_manager.h"

namespace ZtGame {
namespace {

// Serves both as the template's name and as the name by which CloseWeeklyBubble finds the open
// bubble.
constexpr char kWeeklyBubble[] = "DailyHelpRewardTips";
constexpr float kShowSeconds = 4;
constexpr float kIconSize = 45;
// An icon and the spacing of the templates' rows.
constexpr float kIconStep = 69;
constexpr float kMargins = 16;
constexpr float kLeastWidth = 140;

std::string_view IconOf(int goodsId) {
  const auto adReward = static_cast<PropAdRewardEnum>(goodsId);
  // These two values have pictures of their own and are settled before the goods table is asked.
  // An id without a row falls back to the gift picture.
  if (adReward == PropAdRewardEnum::Default || adReward == PropAdRewardEnum::SaveFishHeart) {
    return Const::GamePropIcons(adReward);
  }
  const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(goodsId);
  return goods ? std::string_view(goods->Image2) : "goods_gift";
}

// Puts the icons into the box's row "HItems" and fits the box to them.
void FillBox(Node& box, const std::vector<RewardItemCfg>& items) {
  for (const RewardItemCfg& item : items) {
    Node& entry = Instantiate("GoodsItem", box.At("HItems"));
    entry.SetSize(Vec2{kIconSize});
    entry.At("bg").SetActive(false);
    entry.At<Image>("Image").SetSprite(IconOf(item.GoodsId));
    entry.At<Text>("num").SetText(item.Num > 1 ? "+" + std::to_string(item.Num) : "");
  }
  // The width grows with the icons but has a lower bound: three items give 3 * 69 + 16 = 223,
  // while one would give 85 and gets 140. The height stays as it is.
  box.SetSize({std::max(kIconStep * static_cast<float>(items.size()) + kMargins, kLeastWidth), box.Size().y});
}

void RemoveLater(Node& bubble) {
  // The call belongs to the bubble, which may be destroyed earlier by CloseWeeklyBubble.
  DelayedCall(bubble, kShowSeconds, [&bubble] { bubble.Destroy(); });
}

Node* AnimationLayer() { return TransformAssetManager::Instance().GetTransform(EnumTransformName::AnimationLayer); }

void CloseWeeklyBubble() {
  const Node* layer = AnimationLayer();
  // Either the layer or the bubble may be absent, for instance when the timer has already removed
  // the bubble.
  if (Node* bubble = layer ? layer->Find(kWeeklyBubble) : nullptr) bubble->Destroy();
}

}  // namespace

void ItemTipInBoxView::SetData(const std::vector<RewardItemCfg>& items) {
  Node& bubble = GetNode();
  bubble.At("RtkUnlockTip").SetActive(items.empty());
  // An empty list shows a question mark in place of icons.
  if (items.empty()) return bubble.At<Text>("RtkUnlockTip").SetText("?");
  FillBox(bubble, items);
  RemoveLater(bubble);
}

void ItemTipInSaveFishWeekReward::SetData(std::vector<RewardItemCfg> items, std::string heartProgress,
                                          float positionY) {
  rewardItemCfgs_ = std::move(items);
  heartProgress_ = std::move(heartProgress);
  positionY_ = positionY;
}

void ItemTipInSaveFishWeekReward::OnFirstFrame() {
  GetNode().GetOrAdd<ZtCustomButton>().onClick.Connect(this, &ItemTipInSaveFishWeekReward::OpenBubble);
}

// The bubble lives in the animation layer, not below this node, so it would otherwise stay behind.
void ItemTipInSaveFishWeekReward::OnTeardown() { CloseWeeklyBubble(); }

void ItemTipInSaveFishWeekReward::OpenBubble() {
  // Touches do nothing until SetData has been called.
  if (!rewardItemCfgs_) return;
  // An open bubble is replaced, so repeated touches do not stack them.
  CloseWeeklyBubble();
  Node& bubble = Instantiate(kWeeklyBubble, *AnimationLayer());
  bubble.SetWorldPosition({GetNode().WorldPosition().x, positionY_});
  bubble.At<Text>("tipsbg/progressNo").SetText(heartProgress_);
  FillBox(bubble.At("tipsbg"), *rewardItemCfgs_);
  RemoveLater(bubble);
}

}  // namespace ZtGame
