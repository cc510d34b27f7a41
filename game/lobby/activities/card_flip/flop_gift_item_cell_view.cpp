/*
 * Opens a bubble with a chest's items on the shared animation layer and keeps it inside the
 * layer's edges. Bubbles are found by their node name rather than by a pointer, so closing works
 * across chests and at most one is left open.
 */
#include "game/lobby/activities/card_flip/flop_gift_item_cell_view.h"

#include "engine/draw/image.h"
#include "engine/templates/templates.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/common/item_tips.h"

namespace ZtGame {
namespace {

constexpr char kTipName[] = "itemTip";
constexpr float kEdgeMargin = 10;

Node* AnimationLayer() { return TransformAssetManager::Instance().GetTransform(EnumTransformName::AnimationLayer); }

// How far a box centred on `x` must give way to stay inside the layer; positive at the right edge.
float Overhang(float x, float boxWidth, float layerWidth) {
  // For a layer 1000 wide and a box of 400 the limit is 300. A chest at 350 gives 60, one at -350
  // gives -60, and one at 100 gives 0.
  const float limit = (layerWidth - boxWidth) / 2;
  if (x <= -limit) return x + limit - kEdgeMargin;
  return x >= limit ? x - limit + kEdgeMargin : 0;
}

}  // namespace

void FlopGiftItemCellView::OnFirstFrame() {
  Node& target = GetNode().Get<Image>() ? GetNode() : GetNode().At("Bg");
  target.GetOrAdd<ZtCustomButton>().onClick.Connect(this, &FlopGiftItemCellView::OpenTip);
}

void FlopGiftItemCellView::CloseTip() {
  const Node* layer = AnimationLayer();
  if (!layer) return;
  for (Node* child : layer->Children()) {
    if (child->Name() == kTipName) child->Destroy();
  }
}

void FlopGiftItemCellView::OpenTip() {
  Node* layer = AnimationLayer();
  if (!layer) return;
  CloseTip();
  Node& tip = Instantiate("ItemTipInBox", *layer);
  tip.SetName(kTipName);
  auto& view = tip.GetOrAdd<ItemTipInBoxView>();
  view.SetData(itemInfos_);

  // The width is read after `SetData`, so any resizing to fit the items is counted.
  const Vec2 chest = GetNode().WorldPosition();
  const float shift = Overhang(layer->WorldToLocal(chest).x, view.GetWidthOfBox(), layer->Size().x);
  // A shift of 60 on a box of 400 adds 0.15 to the pivot. With the pivot on the chest, the box
  // moves 60 to the left, and the arrow moves 60 to the right to stay at the chest.
  tip.SetPivot(tip.Pivot() + Vec2{shift / view.GetWidthOfBox(), 0});
  tip.SetWorldPosition(chest);
  ClassExtension::SetAnchoredX(tip.At("arrow"), shift);
}

}  // namespace ZtGame
