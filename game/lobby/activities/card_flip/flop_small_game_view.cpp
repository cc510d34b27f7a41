/*
 * Draws one round and turns taps into flips. InitNewGame must come first, as it clears the round;
 * SetEnterData then supplies the deal and SetTouchEnable opens the columns. A tap asks the round
 * for a card, turns the tapped node into that card and flies it to the tray; the landing then
 * removes a triple, closes the gaps and may end the round. The round can be ahead of the picture
 * while cards fly, so a landing carries its own copy of the flip.
 */
#include "game/lobby/activities/card_flip/flop_small_game_view.h"

#include <fmt/format.h>

#include "engine/input/pointer_listener.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/class_extension.h"
#include "game/data/ids/const.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr Vec2 kCardSize{114.66f, 127.26f};
constexpr int kCardsInColumn = 3;
constexpr float kColumnGap = 50;
constexpr float kFanStep = 50;
constexpr float kTrayInset = 20;

constexpr float kMoveSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
// Longer than the fade, so the result is told only once the board is invisible.
constexpr float kResultDelay = 0.32f;
constexpr float kShrinkScale = 0.33f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kShrinkStagger = 0.02f;
constexpr float kEffectScale = 120;
constexpr float kEffectSeconds = 1.6f;
// Above the view's own canvas, which opens at the first dialog grade.
constexpr int kEffectOrder = 150;

// A card's name starts with its column: "1_4".
std::size_t ColumnOf(const Node& card) { return card.Name().front() - '0'; }

}  // namespace

void FlopSmallGameView::InitNewGame(bool showCards) {
  widthScale_ = GetNode().Size().x / Const::Design_Width;
  // An empty round gives no flip, so taps draw nothing until a deal is set.
  round_ = FlopRound();
  for (const auto& [id, card] : std::exchange(trayCards_, {})) {
    // Entries of shattered cards stay in the map after their nodes are destroyed, hence the check.
    if (card.node) card.node->Destroy();
  }
  tray_->SetActive(showCards);
  tray_->SetSize(kCardSize * Vec2{FlopRound::kTraySlots, 1} * widthScale_);
  ClassExtension::SetAnchoredY(tray_, kTrayInset);

  if (tiles_) tiles_->Destroy();
  Node& tiles = Instantiate("FlopGameTiles", GetNode());
  tiles_ = tiles;
  tiles.SetName("tiles");
  tiles.SetSiblingIndex(tray_->SiblingIndex());
  tiles.SetActive(showCards);
  LayOutCards(tiles);
  GetNode().GetOrAdd<CanvasGroup>().SetAlpha(1);
}

void FlopSmallGameView::LayOutCards(Node& tiles) {
  for (int column = 0; column < std::ssize(columns_); ++column) {
    columns_[column].clear();
    // At scale 1 the columns stand at -164.66, 0 and 164.66.
    const float x = static_cast<float>(column - 1) * (kCardSize.x * widthScale_ + kColumnGap);
    for (int row = 1; row <= kCardsInColumn; ++row) {
      Node& card = tiles.At(fmt::format("{}_{}", column, column * kCardsInColumn + row));
      card.SetScale(widthScale_);
      card.SetLocalPosition({x, -kFanStep * static_cast<float>(row)});
      columns_[column].push_back(card);
    }
  }
}

void FlopSmallGameView::SetTouchEnable() {
  SetTouchEnableWithAction(std::bind_front(&FlopSmallGameView::OnTouchTile, this));
}

void FlopSmallGameView::SetTouchEnableWithAction(const CardAction& action) {
  for (std::size_t column = 0; column < columns_.size(); ++column) Uncover(column, action);
}

void FlopSmallGameView::Uncover(std::size_t column, const CardAction& action) {
  // A tap on a column's last card comes here with nothing left to uncover.
  if (columns_[column].empty()) return;
  SetTileTouchable(*columns_[column].back(), action);
  columns_[column].pop_back();
}

void FlopSmallGameView::SetTileTouchable(Node& card, const CardAction& action) {
  ShowChild(card, "front", false);
  card.Add<PointerListener>().onClick.Connect(this, [&card, action](const PointerEvent&) { action(card); });
}

void FlopSmallGameView::OnTouchTile(Node& card) {
  const std::optional<FlopFlip> flip = round_.Flip(Random::Stream());
  if (!flip) return;
  // This must come before TurnOver, which renames the card: ColumnOf reads the column digit at the
  // front of the old name.
  Uncover(ColumnOf(card), std::bind_front(&FlopSmallGameView::OnTouchTile, this));
  TurnOver(card, *flip);
  // This tray still includes a completed triple, so its cards head for their slots before they
  // shatter.
  Arrange(flip->tray);
  trayCards_[flip->id].move.SetEase(Ease::Linear);
  // Not the end of the card's move, which a quick next flip replaces.
  DelayedCall(this, kMoveSeconds, [this, flip] { OnLanded(*flip); });
}

void FlopSmallGameView::TurnOver(Node& card, const FlopFlip& flip) {
  // The node lives on as a tray card, and a second tap on it would draw another card.
  card.Require<PointerListener>().onClick.Clear();
  card.Require<Image>().SetCatchesPointer(false);
  SetNativeSprite(card.At("Image"), TileFillGoodsMgr::Instance().GetFillIconName(flip.kind));
  card.SetParent(*tray_);
  card.SetName(fmt::format("card{}", flip.id));
  trayCards_[flip.id] = {card};

  // It starts edge on, and so seems to turn as it flies.
  card.SetScale({0, card.Scale().y});
  TweenScale(card, widthScale_, kMoveSeconds);
  GameAudioManagerExd::PlayTileClick();
}

void FlopSmallGameView::Arrange(const std::vector<int>& ids) {
  for (int slot = 0; const int id : ids) {
    TrayCard& card = trayCards_[id];
    // Two moves at once would pull the card to different slots, so the old one ends first.
    card.move.Kill();
    card.move = TweenMove(card.node, Space::Local, GetLocalPositionWithIndex(slot++), kMoveSeconds);
  }
}

void FlopSmallGameView::OnLanded(const FlopFlip& flip) {
  if (!flip.triple.empty()) OnRemoveSameCardId(flip.triple);
  // Taken from the round and not from the flip, since a quick next flip may have added a card
  // already.
  Arrange(round_.Tray());
  if (flip.outcome != FlopOutcome::Open) EndRound(flip.outcome == FlopOutcome::Won);
}

void FlopSmallGameView::OnRemoveSameCardId(const std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Ref<Node> card = trayCards_[ids[i]].node;
    // The new card is last in the ids, so for three cards the delays are 0.04, 0.02 and 0, and the
    // new card shrinks first.
    TweenScale(card, kShrinkScale, kShrinkSeconds)
        .SetDelay(kShrinkStagger * static_cast<float>(ids.size() - 1 - i))
        .OnComplete([this, card] { Shatter(*card); });
  }
  ClassExtension::DelayDo(tray_, kShrinkSeconds, GameAudioManagerExd::PlayTileMatch);
}

void FlopSmallGameView::Shatter(Node& card) {
  card.Destroy();
  Node& effect = Instantiate("floptileBroken", *tray_);
  effect.SetScale(kEffectScale);
  effect.SetLocalPosition(card.LocalPosition());
  ParticleSystem::SetSorting(effect, kEffectOrder);
  // The effect is not in trayCards_, so InitNewGame does not clear it away; this call does.
  DelayedCall(effect, kEffectSeconds, [&effect] { effect.Destroy(); });
}

void FlopSmallGameView::EndRound(bool won) {
  TweenAlpha(GetNode(), 0, kFadeSeconds);
  ClassExtension::DelayDo(this, kResultDelay, [this, won] {
    // The board may show again at once, and must not go on fading then.
    KillTweens(GetNode());
    if (OnGameOverAction) OnGameOverAction(won);
  });
}

Vec2 FlopSmallGameView::GetLocalPositionWithIndex(int slot) const {
  // Centres the four slots around x = 0: slot 0 lies 1.5 card widths to the left and slot 3 as far
  // to the right.
  const float fromCentre = static_cast<float>(slot) + 0.5f - FlopRound::kTraySlots / 2.0f;
  return kCardSize * widthScale_ * Vec2{fromCentre, 0.5f};
}

}  // namespace ZtGame
