/*
 * Fills a popup that introduces one kind of tile, animates it in and closes it on a touch.
 * SetPopupData drives it all: it sets the texts and pictures, starts the animation, and starts a
 * timer that sets isClick. Both the frame check and the bound OnClick method go through that flag,
 * so touches in the first second do nothing.
 */
#include "game/play/guides/new_game_tile_guide.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/ui/text/rich_text_widget_extend.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/play/guides/guide_root_base.h"

namespace ZtGame {
namespace {

constexpr float kShadowAlpha = 0.7f;
constexpr float kStepTime = 0.15f;
constexpr float kSettleTime = 0.1f;
constexpr float kBubbleOvershoot = 1.1f;
constexpr float kIconOvershoot = 1.2f;

}  // namespace

void NewGameTileGuide::SetPopupData(const IPopupData& data) {
  Popup4Base::SetPopupData(data);
  ShowKind(data.As<NewGameTilePopData>().RangeData);
  PopIn();
  DelayedCall(this, kBubbleReadingTime, [this] { isClick = true; });
}

void NewGameTileGuide::ShowKind(const Range& kind) {
  const Node& root = GetNode();
  const std::string key(kind.Name);
  BindLocal(root.At<Text>("itemName"), key);
  // The kind's name doubles as a text key: a kind named "ice" would use "ice" for the title and
  // "ice_des" for the tip, with "ice" again as the tip's parameter.
  BindLocalWithLocalParam(root.At<Text>("GuideBg/GuideTip"), key + "_des", {key});

  AssetBundleCacheManager& assets = AssetBundleCacheManager::Instance();
  const TileFillGoodsMgr& faces = TileFillGoodsMgr::Instance();
  // The lowest id of the range stands for the whole kind, for the background as well as the face.
  const std::string background = faces.GetFillIconBackGroundName(kind.Min);
  Image& tile = root.At<Image>("icon/iconBg");
  tile.GetNode().SetActive(!background.empty());
  if (!background.empty()) tile.SetSprite(assets.GetSpriteSync(background));
  Image& face = root.At<Image>("icon/iconImage");
  face.SetSprite(assets.GetSpriteSync(faces.GetFillIconName(kind.Min)));
  face.SetNativeSize();
}

void NewGameTileGuide::PopIn() {
  Image& shadow = GetNode().At<Image>("shadow");
  Node& bubble = GetNode().At("GuideBg");
  Node& icon = GetNode().At("icon");
  Node& effect = GetNode().At("effect");
  // The starting states are set before the sequences are built, so the parts do not show at full
  // size before their turn.
  shadow.SetAlpha(0);
  bubble.SetActive(false);
  icon.SetScale(0);
  effect.SetActive(false);
  // The shade is dark at 0.15 s, the bubble appears at 0.3 s, reaches 1.1 at 0.45 s and settles at
  // 0.55 s. The icon runs beside it and has settled at 0.25 s.
  Sequence(this)
      .Append(TweenAlpha(shadow, kShadowAlpha, kStepTime))
      .AppendInterval(kStepTime)
      .AppendCall([&bubble] { bubble.SetActive(true); })
      .Append(TweenScale(bubble, kBubbleOvershoot, kStepTime))
      .Append(TweenScale(bubble, 1, kSettleTime));
  Sequence(this)
      .Append(TweenScale(icon, kIconOvershoot, kStepTime))
      .AppendCall([&effect] { effect.SetActive(true); })
      .Append(TweenScale(icon, 1, kSettleTime));
}

void NewGameTileGuide::OnFrame() {
  // A touch that began earlier and is still held when the second is up closes the popup as well.
  if (Input::Instance().IsHeld()) OnClick();
}

void NewGameTileGuide::OnClick() {
  if (isClick) Close();
}

void NewGameTileGuide::Describe(Fields& fields) {
  Popup4Base::Describe(fields);
  fields.Method("OnClick", this, &NewGameTileGuide::OnClick);
}

}  // namespace ZtGame
