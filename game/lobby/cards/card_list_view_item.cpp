/*
 * Fills one theme's block of the card book and runs the close-up of a tapped card. SetData writes
 * the title, the count and the slots, and FillSlot gives a slot its picture and a click that
 * starts OnTouchCard. That coroutine moves the card itself, not a copy, into a detail view, waits
 * for a tap and then puts it back into its old place. A card not yet collected is turned over
 * meanwhile to show its face in grey.
 */
#include "game/lobby/cards/card_list_view_item.h"

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/core/scope_exit.h"
#include "engine/draw/image.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr Vec2 kZoomedWorldPosition{0, 1};
// Two half turns take 0.6 s, just as long as Grow with its 0.36 and 0.24 s.
constexpr float kRevealHalfTurn = 0.3f;
constexpr float kReturnSeconds = 0.12f;

std::string FaceOf(const CollectionCardData& data) { return fmt::format("card_{}", data.CardId); }

std::string BackOf(const CollectionCardData& data) {
  return data.IsGoldCard == 1 ? "Collect_GoldCardNone" : "card_0000";
}

// Turns the card over, changing its picture while it stands on edge.
Sequence Turn(Node& card, std::string sprite, bool grey, float halfTurnSeconds) {
  const auto showOtherSide = [&card, sprite = std::move(sprite), grey] {
    Image& image = card.Require<Image>();
    image.SetSprite(sprite);
    image.SetGrey(grey);
    ShowChild(card, "unknown", grey);
  };
  return Sequence(card)
      .Append(TweenRotate(card, Vec3{0, 90, 0}, halfTurnSeconds))
      .AppendCall(showOtherSide)
      .Append(TweenRotate(card, Vec3{0, 180, 0}, halfTurnSeconds));
}

// Overshoots to 2.2 and settles at 2, while the move inserted at 0 runs alongside both steps.
Sequence Grow(Node& card) {
  return Sequence(card)
      .Append(TweenScale(card, 2.2f, 0.36f))
      .Append(TweenScale(card, 2, 0.24f))
      .Insert(0, TweenMove(card, Space::World, kZoomedWorldPosition, 0.6f));
}

Sequence Shrink(Node& card, Vec2 worldPosition) {
  return Sequence(card)
      .Append(TweenScale(card, 1, kReturnSeconds).SetEase(Ease::OutBack))
      .Join(TweenMove(card, Space::World, worldPosition, kReturnSeconds).SetEase(Ease::OutBack));
}

Node& ShowDetailView(const CollectionCardData& data) {
  Node& view = Instantiate("DialogCardDetails", AnimationMoboManager::Instance().Layer());
  BindChild(view, "Dialog/DetailsText",
            data.IsCollected ? fmt::format("card_des_{}", data.CardId) : "go_play_get_card");
  return view;
}

}  // namespace

void CardListViewItem::SetData(const CollectionListItemData& theme, int slotCount) {
  const std::vector<CollectionCardData>& cards = theme.CardDatas;
  // Entries without a positive id never count as collected, though they do count towards the
  // total.
  const auto collected =
      std::ranges::count_if(cards, [](const auto& card) { return card.CardId > 0 && card.IsCollected; });
  BindChild(GetNode(), "Image/title", "theme_" + theme.ThemeId);
  GetNode().At<Text>("Image/text").SetText(CountOutOf(static_cast<int>(collected), static_cast<int>(cards.size())));

  for (int i = 0; i < slotCount; ++i) {
    Node* slot = GetNode().Find(fmt::format("card{}", i + 1));
    if (!slot) return;
    // A theme of five cards in a block of six slots switches the sixth off. Slots in use are
    // switched on explicitly, as the block may have served a smaller theme before.
    slot->SetActive(i < std::ssize(cards));
    if (slot->IsActiveSelf()) FillSlot(*slot, cards[i]);
  }
}

void CardListViewItem::FillSlot(Node& slot, const CollectionCardData& data) {
  slot.Require<Image>().SetSprite(data.IsCollected ? FaceOf(data) : BackOf(data));
  ShowChild(slot, "newFlag", data.IsCollected && data.IsNew);
  ShowChild(slot, "text", data.IsCollected);
  if (data.IsCollected) BindChild(slot, "text", fmt::format("card_{}", data.CardId));
  BindClick(slot, this, [this, &slot, data] { OnTouchCard(slot, data).Forget(); });
}

// Takes the card and its data by value, since the coroutine runs on after the click handler has
// returned.
Task<> CardListViewItem::OnTouchCard(Ref<Node> card, CollectionCardData data) {
  // A list that glides on would carry the card's place away, or hand its block to another theme.
  if (ScrollView* list = GetNode().GetInParents<ScrollView>()) list->SetOffset(list->Offset());
  // Both are taken before the card changes its parent: the world position is the target of the
  // flight back, the placement restores the exact layout afterwards.
  const Placement place = card->GetPlacement();
  const Vec2 worldPosition = card->WorldPosition();
  Button& button = card->Require<Button>();
  // Keeps a second tap from starting another close-up of the same card.
  button.SetEnabled(false);

  const Ref<Node> view = ShowDetailView(data);
  // Removes the view on the early returns too. On the normal path the card has left it by then.
  const ScopeExit removeView([view] {
    if (view) view->Destroy();
  });
  card->SetParent(*view);
  if (!data.IsCollected) Turn(*card, FaceOf(data), true, kRevealHalfTurn);
  if (!co_await Grow(*card)) co_return;

  const CompletionSource<> tapped;
  view->At<Button>("Dialog/Button").onClick.Connect(this, [tapped] { tapped.SetResult(); });
  co_await tapped.GetTask();

  view->At<Animator>("Dialog").Play("disappear");
  if (!data.IsCollected) Turn(*card, BackOf(data), false, kReturnSeconds / 2);
  if (!co_await Shrink(*card, worldPosition)) co_return;
  // The turn is not awaited, so it is brought to its end before the card goes back into the block.
  CompleteTweens(card);
  // The parent comes first, because anchors and anchored position are relative to it.
  card->SetParent(GetNode());
  card->SetPlacement({.anchorMin = place.anchorMin,
                      .anchorMax = place.anchorMax,
                      .anchoredPosition = place.anchoredPosition,
                      .sizeDelta = place.sizeDelta});
  button.SetEnabled(true);
}

}  // namespace ZtGame
