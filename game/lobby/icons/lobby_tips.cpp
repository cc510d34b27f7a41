/*
 * Places short tips for lobby icons, either as a fading copy of a template node in the animation
 * layer or as a speech bubble handed to TextTipWithArrowDirection. The wait tip is such a bubble
 * with a localized text.
 */
#include "game/lobby/icons/lobby_tips.h"

#include "engine/text/text.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/tips/text_tips.h"

namespace ZtGame {

void ShowLobbyTip(const Node& icon, std::string_view key, const TextArguments& arguments) {
  const TransformAssetManager& nodes = TransformAssetManager::Instance();
  const Ref<Node> original = nodes.GetTransform(EnumTransformName::TipForLobbyNode);
  const Ref<Node> layer = nodes.GetTransform(EnumTransformName::AnimationLayer);
  if (!original || !layer) return;

  Node& tip = original->Clone(*layer);
  const float halfWidth = tip.Size().x / 2;
  // Keeps the tip's centre at least half its width from both edges: on a design 1000 wide, a tip
  // 300 wide stays between 150 and 850. std::clamp needs a tip no wider than the design.
  tip.SetScreenPosition(
      {std::clamp(icon.ScreenPosition().x, halfWidth, kDesignSize.x - halfWidth), original->ScreenPosition().y});
  tip.GetOrAdd<TextTipFadeAnimation>().Open();
  if (!key.empty()) tip.At<Text>("TextPro").SetKey(key, arguments);
}

void ShowArrowTip(const Node& icon, EnumDirection arrow, std::string text) {
  TextTipWithArrowDirection::SetData(
      {.Direction = arrow, .WorldPos = icon.WorldPosition(), .ShowMsg = std::move(text)});
}

void ShowWaitTip(const Node& icon, EnumDirection arrow, std::string_view timeLeft, int level) {
  ShowArrowTip(icon, arrow,
               Localize("egg_des", {TextArgument::Named("time", timeLeft), TextArgument::Named("level", level)}));
}

}  // namespace ZtGame
