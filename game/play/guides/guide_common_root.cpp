/*
 * Places a speech bubble over the shade, aims its tail and closes it on a touch. InitPage has to
 * come first, because PointAt and KeepClearOf both measure from where the bubble stands.
 * KeepClearOf may move the bubble without turning its tail, so PointAt belongs after it. A touch
 * starts the fade of the shade and the base class's Dismiss, which ends in OnHidden and so in the
 * caller's onclick.
 */
#include "game/play/guides/guide_common_root.h"

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/ui/class_extension.h"

namespace ZtGame {
namespace {

constexpr int kBubbleOrder = 10;
constexpr float kPictureScale = 0.7f;
// The tail keeps this far from the bubble's round corners.
constexpr float kTailMargin = 60;
constexpr float kTailLength = 30;

}  // namespace

void GuideCommonRoot::InitPage(std::string_view tipsKey, Vec2 tipsPos, std::string_view imageName) {
  Text& plain = tra_content->At<Text>("TextPro_tip");
  Text& besidePicture = tra_content->At<Text>("TextPro_tipImage");
  const bool isHaveImage = !imageName.empty();
  plain.GetNode().SetActive(!isHaveImage);
  besidePicture.GetNode().SetActive(isHaveImage);
  (isHaveImage ? besidePicture : plain).SetKey(tipsKey);
  if (isHaveImage) {
    Image& picture = besidePicture.GetNode().At<Image>("key");
    picture.SetSprite(AssetBundleCacheManager::Instance().GetSpriteSync(imageName));
    picture.SetNativeSize();
    picture.GetNode().SetScale(kPictureScale);
  }
  tra_content->SetLocalPosition(tipsPos);
  Highlight(*tra_content, kBubbleOrder);
  ShowBubble(*tra_content);
}

void GuideCommonRoot::PointAt(const Node& target) {
  const Vec2 way = PlaceOf(target) - tra_content->LocalPosition();
  const Vec2 size = tra_content->Size();
  Node& tail = tra_content->At("Tail");
  // The tail turns sideways only for a target beyond the bubble's left or right edge and within
  // its height; otherwise it stays upright and slides along the bubble.
  if (std::abs(way.x) > size.x / 2 && std::abs(way.y) < size.y / 2) {
    tail.SetSize({0, size.x});
    return tail.SetRotation(way.x > 0 ? 90.0f : -90.0f);
  }
  const float reach = size.x / 2 - kTailMargin;
  tail.SetScale({1, way.y > 0 ? -1 : 1});
  // A bubble 600 wide has a reach of 240, so a target 400 to the right gets the tail at 240.
  ClassExtension::SetAnchoredX(tail, std::clamp(way.x, -reach, reach));
}

const Node* GuideCommonRoot::KeepClearOf(std::vector<const Node*> nodes) {
  // Highest first: each move goes down, so a node already passed cannot be covered again by a
  // later move.
  std::ranges::sort(nodes, std::greater(), [](const Node* node) { return node->ScreenPosition().y; });
  const Node* passed = nullptr;
  for (const Node* node : nodes) {
    const Vec2 room = (tra_content->Size() + node->ScreenRect().Size()) / 2.0f + Vec2{0, kTailLength};
    const Vec2 way = PlaceOf(*node) - tra_content->LocalPosition();
    if (std::abs(way.x) >= room.x || std::abs(way.y) >= room.y) continue;
    // With a room of 180 and a node 50 below the bubble's centre, the move is -50 - 180 = -230,
    // which leaves the node exactly 180 above the centre.
    tra_content->SetLocalPosition(tra_content->LocalPosition() + Vec2{0, way.y - room.y});
    passed = node;
  }
  return passed;
}

void GuideCommonRoot::OnClick() {
  TweenAlpha(GetNode().At<Image>("Shadow"), 0, kBubbleLeavingTime);
  Dismiss(*tra_content);
}

void GuideCommonRoot::OnHidden() { ClassExtension::SafeInvoke(onclick); }

}  // namespace ZtGame
