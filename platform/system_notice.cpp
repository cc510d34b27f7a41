/*
 * Shows a notice as a card made from a template under the world's root. One tween sequence carries
 * the card's whole life, and its completion destroys the card.
 */
#include "platform/system_notice.h"

#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace platform {
namespace {

using namespace engine;

constexpr char kTemplate[] = "StandInNotice";
constexpr float kSlideSeconds = 0.3f;
constexpr float kReadingSeconds = 4.5f;
constexpr float kShownY = -12;

}  // namespace

void ShowSystemNotice(std::string_view title, std::string_view text) {
  Node& screen = World::Instance().Root();
  for (Node* child : screen.Children()) {
    if (child->Name() == kTemplate) child->Destroy();
  }
  Node& card = Instantiate(kTemplate, screen);
  card.At<Text>("Title").SetText(title);
  card.At<Text>("Text").SetText(text);
  // The card's starting height is read while the chain is built, so the last step takes it back
  // there. The whole run lasts 0.3 + 4.5 + 0.3 = 5.1 seconds.
  Sequence(card)
      .Append(TweenMoveY(card, Space::Anchored, kShownY, kSlideSeconds))
      .AppendInterval(kReadingSeconds)
      .Append(TweenMoveY(card, Space::Anchored, card.AnchoredPosition().y, kSlideSeconds).SetEase(Ease::InQuad))
      .SetTimeMode(TimeMode::Real)
      .OnComplete([&card] { card.Destroy(); });
}

}  // namespace platform
