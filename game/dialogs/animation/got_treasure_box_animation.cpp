/*
 * Runs a chest show from the chest's flight to the claim of its rewards. Play takes the chest out
 * of the registry, takes over touches and music, flies the chest in and then waits, while taps
 * move uiState_ from Show through Showing and CanClaim to Claiming. The opening animation's
 * "particle" event, not the tap itself, spreads the rewards and fills cells_, which the claim
 * later reads. GiveBackScreen runs both at the end of Play and in Clean, so it has to bear being
 * called twice.
 */
#include "game/dialogs/animation/got_treasure_box_animation.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/animation/reward_rows.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kOpeningSeconds = 1.4f;
constexpr float kDisappearSeconds = 0.33f;
// In world units.
constexpr float kChestAboveHint = 0.8f;
constexpr float kFlightArc = 1;
constexpr Vec2 kChestMouth{0, 50};
constexpr float kGlowScale = 100;
constexpr int kChestEffectOrder = 11;
// The rows of rewards for which the window has no layout.
constexpr float kSpareRowsTop = 370;
constexpr Vec2 kSpareSpacing{175, 150};

void PlaySound(GameSoundsLibSounds sound) { GameAudioManager::Instance().PlaySound(sound); }

// A layout's child is named like "row2_3_node6": its row, its column and which reward stands there.
struct LayoutTarget {
  Vec2 position{0};
  float delay = 0;
};

std::optional<LayoutTarget> FindTarget(const Node* layout, int number) {
  if (!layout) return {};
  for (const Node* node : layout->Children()) {
    int row = 0, column = 0, key = 0;
    // All three numbers must parse, so children with other names are passed over.
    if (std::sscanf(node->Name().c_str(), "row%d_%d_node%d", &row, &column, &key) != 3 || key != number) continue;
    // The cells are children of the window, not of the layout, so the layout's own offset is
    // added. "row2_3_node6" starts 0.1 + 2/30, about 0.17 s, after the first.
    return LayoutTarget{layout->LocalPosition() + node->LocalPosition(),
                        static_cast<float>(row - 1) * 0.1f + static_cast<float>(column - 1) / 30};
  }
  return {};
}

}  // namespace

Task<int> GotTreasureBoxAnimation::Play() {
  GameBuryingPointManager::Instance().FBTreasureChestShow();
  // Leaves before anything is taken over, so there is nothing to give back.
  if (!TakeChest()) co_return 0;
  const Lifetime token = Token();
  TakeOverScreen();
  OpenWindow(GetLoadedPrefabName());
  co_await WithCancellation(FlyChestIn().AsTask(), token);
  // The chest can be destroyed during its flight; the show then skips to giving the screen back.
  if (chest_) {
    SettleChest();
    co_await Delay(0.1f, token);
    SetChestAnimation("Enter", true);
    ShowHint();
    window_->At<Text>("claimTxt").SetKey("tap_open");
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_VIBRATOR);
    if (BeforePlayItAction) BeforePlayItAction();
    // Taps are heard since SettleChest, but OnTap ignores them until this state is set.
    uiState_ = EnumChestUIState::Show;
    co_await WaitUntilFinished();
  }
  GiveBackScreen();
  co_return 0;
}

void GotTreasureBoxAnimation::Clean() {
  GiveBackScreen();
  claim_.reset();
  // Until SettleChest the chest hangs in the shared layer, so closing the window would not always
  // remove it.
  if (chest_) chest_->Destroy();
  BaseAnimation::Clean();
}

std::string_view GotTreasureBoxAnimation::GetLoadedPrefabName() const { return Common::GOTTREASURECHESTWINDOW; }

void GotTreasureBoxAnimation::TakeOverScreen() {
  blocker_ = AnimationMoboManager::Instance().Layer().Find<Image>("blockTouching");
  BlockTouches(true);
  auto& audio = GameAudioManager::Instance();
  audio.StopMusic(GameSoundsLibMusic::bgm_game_hard, true);
  musicName_ = Random::Cosmetic().Range(1, 3) == 1 ? GameSoundsLibMusic::chest_bg_1 : GameSoundsLibMusic::chest_bg_2;
  audio.PlayMusic(*musicName_);

  auto& registry = TransformAssetManager::Instance();
  imgBackGround_ = registry.GetTransform(EnumTransformName::OceanChestBackGround);
  // Taken out of the registry, so a later show does not pick up this one's background.
  registry.ClearTransform(EnumTransformName::OceanChestBackGround);
  if (imgBackGround_) imgBackGround_->SetActive(true);
}

void GotTreasureBoxAnimation::GiveBackScreen() {
  BlockTouches(false);
  // Emptied on the first call, so a second one neither stops nor resumes any music.
  const auto music = std::exchange(musicName_, std::nullopt);
  if (auto* audio = GameAudioManager::Existing(); audio && music) {
    audio->StopMusic(*music, false);
    audio->ResumeMainMusic();
  }
}

void GotTreasureBoxAnimation::BlockTouches(bool block) {
  if (blocker_) blocker_->SetCatchesPointer(block);
}

bool GotTreasureBoxAnimation::TakeChest() {
  auto& registry = TransformAssetManager::Instance();
  chest_ = registry.GetTransform(data_.TransformName);
  if (!chest_) return false;
  registry.ClearTransform(data_.TransformName);
  chest_->SetParent(AnimationMoboManager::Instance().Layer());
  // Taps should fall through the chest to what lies behind it.
  for (Graphic* graphic : chest_->GetAllInChildren<Graphic>()) graphic->SetCatchesPointer(false);
  // Its screen may have been rocking it, holding it still or drawing it at an order of its own.
  if (auto* animator = chest_->Get<Animator>()) {
    animator->Stop();
    animator->SetEnabled(false);
  }
  if (auto* canvas = chest_->Get<Canvas>()) canvas->SetOverrideSorting(false);
  chest_->Require<Skeleton>().speed = 1;
  return true;
}

Tween GotTreasureBoxAnimation::FlyChestIn() {
  chest_->SetAsLastSibling();
  const Vec2 from = chest_->WorldPosition();
  const Vec2 to = window_->At("claimTxt").WorldPosition() + Vec2{0, kChestAboveHint};
  // The path peaks halfway across, one unit above the higher end: from height 1 to height 3 it
  // passes through 4.
  const Vec2 apex{(from.x + to.x) / 2, std::max(from.y, to.y) + kFlightArc};
  PlaySound(GameSoundsLibSounds::chest_move);
  return Sequence(chest_)
      .Append(TweenPath(chest_, Space::World, {apex, to}, kFlightSeconds).SetEase(Ease::OutCubic))
      .Join(TweenScale(chest_, 1.02f, kFlightSeconds));
}

void GotTreasureBoxAnimation::SettleChest() {
  BlockTouches(false);
  ListenForTaps([this] { OnTap(); });
  // Made before the chest joins the window, so that the chest comes after it among the children
  // and is drawn over it.
  particleBehideChest_ = Instantiate(Common::REWARDONEPARTICLE, *window_);
  particleBehideChest_->SetName("particleBehideChest");
  particleBehideChest_->SetScale(kGlowScale);
  chest_->SetParent(*window_);
  chest_->SetActive(true);

  // Read after the chest has changed parents, since the glow and the effect are placed in the
  // window's coordinates.
  const Vec2 mouth = chest_->LocalPosition() + kChestMouth;
  particleBehideChest_->SetLocalPosition(mouth);
  Node& effect = window_->At("ChestEffect");
  effect.SetLocalPosition(mouth);
  ParticleSystem::SetSorting(effect, kChestEffectOrder, SortingLayer::LoadingLayer);

  auto& skeleton = chest_->Require<Skeleton>();
  // The handlers are bound to the token because they use this show, and connected before "Enter"
  // starts so that they miss none of its events.
  skeleton.onEvent.Connect(Token(), [this](const std::string& event) { OnChestEvent(event); });
  skeleton.onEnd.Connect(Token(), [](const std::string& animation) {
    // Searched for within the name, because SetChestAnimation appends the chest's id to the stage.
    if (animation.find("Enter") != std::string::npos) PlaySound(GameSoundsLibSounds::chest_down);
  });
  SetChestAnimation("Enter", false);
}

void GotTreasureBoxAnimation::SetChestAnimation(std::string_view stage, bool loop) {
  chest_->Require<Skeleton>().SetAnimation(fmt::format("{}{}", stage, data_.AnimationId), loop);
}

void GotTreasureBoxAnimation::OnChestEvent(const std::string& event) {
  if (event == "jump") {
    PlaySound(GameSoundsLibSounds::chest_waiting);
  } else if (event == "particle") {
    PlaySound(GameSoundsLibSounds::chest_open);
    Node& effect = window_->At("ChestEffect");
    effect.SetActive(true);
    ShowRewardsItem(effect.LocalPosition()).Forget();
  } else if (event == "DisappearEnd") {
    // Only hidden, so that chest_ stays valid until Clean destroys it.
    chest_->SetActive(false);
  }
}

void GotTreasureBoxAnimation::OnTap() {
  if (uiState_ == EnumChestUIState::Show) {
    GameBuryingPointManager::Instance().FBUserClickTreasureChest();
    OpenChestAndShowAllReward();
  } else if (uiState_ == EnumChestUIState::CanClaim) {
    GameBuryingPointManager::Instance().FBRewardCollectSucess();
    PlayCollectionAnimation().Forget();
  }
}

void GotTreasureBoxAnimation::OpenChestAndShowAllReward() {
  uiState_ = EnumChestUIState::Showing;
  SetChestAnimation("Open", false);
  // Runs from the tap, whether or not the rewards have landed. Until then the Showing state
  // swallows taps.
  DelayedCall(Token(), kOpeningSeconds, [this] { uiState_ = EnumChestUIState::CanClaim; });
}

Task<> GotTreasureBoxAnimation::ShowRewardsItem(Vec2 startPos) {
  // Has to come before SpreadRewards, which adds to the list without creating it.
  cells_.emplace();
  co_await WhenAll(SpreadRewards(startPos));
  // The window may have closed while the cells were landing.
  if (window_) window_->At<Text>("claimTxt").SetKey("tip_tap_claim");
}

std::vector<Task<>> GotTreasureBoxAnimation::SpreadRewards(Vec2 startPos) {
  const Node* layout = window_->Find(fmt::format("layout_{}", data_.RewardItems.size()));
  std::vector<Task<>> sequences;
  for (int index = 0; const RewardItem& reward : data_.RewardItems) {
    // Layout names count from 1 and spare places from 0, and the index only advances when the node
    // is named below. A spare place has no delay, so without a layout all cells leave together.
    const LayoutTarget target = FindTarget(layout, index + 1).value_or(LayoutTarget{PlaceWithoutLayout(index)});
    Node& node = Instantiate(Common::REWARDGOODSITEM, *window_);
    node.SetName(fmt::format("node{}", ++index));
    node.SetLocalPosition(startPos);
    node.SetScale(0.8f);
    auto& cell = node.GetOrAdd<RewardDisplayItem>();
    cell.Present(reward);
    cell.GetMainImage()->SetAlpha(0.5f);
    cells_->emplace_back(cell);
    sequences.push_back(LandCell(cell, target.position)
                            .Insert(0, TweenAlpha(Ref<Graphic>(cell.GetMainImage()), 1, 0.05f))
                            .SetDelay(target.delay)
                            .AsTask());
  }
  return sequences;
}

Sequence GotTreasureBoxAnimation::LandCell(RewardDisplayItem& cell, Vec2 place, Action onLanded) {
  Node& node = cell.GetNode();
  // The cell travels and grows for 0.2 s, hops up 10 in 0.1 s and sinks back in 0.2 s. The count
  // and onLanded start at the top of the hop. The sequence is returned so that callers can still
  // add fades and a delay.
  return Sequence(node)
      .Append(TweenMove(node, Space::Local, place, 0.2f))
      .Join(TweenScale(node, 1, 0.2f))
      .AppendCall([&cell] { cell.PlayFloatAnimation(0.2f); })
      .Append(TweenMoveBy(node, Space::Local, {0, 10}, 0.1f))
      .AppendCall([&cell, onLanded] {
        if (onLanded) onLanded();
        cell.PlayCountUp();
      })
      .Append(TweenMoveBy(node, Space::Local, {0, -10}, 0.2f));
}

Vec2 GotTreasureBoxAnimation::PlaceWithoutLayout(int index) const {
  // The index must be below the number of rewards, for which the rows are planned anew at each
  // call.
  const RewardPlace place = PlanRewardRows(static_cast<int>(data_.RewardItems.size())).at(index);
  return Vec2{0, kSpareRowsTop} + Vec2{place.Offset, -place.Row} * kSpareSpacing;
}

Task<> GotTreasureBoxAnimation::PlayCollectionAnimation() {
  // A tap can come before the "particle" event has made the list. The state is still CanClaim
  // then, so a later tap can try again.
  if (!cells_) co_return;
  const Lifetime token = Token();
  LogEventHelper::LogEvent("guide_chest_claim");
  // Set before the caller's step is awaited, so that further taps cannot start a second claim.
  uiState_ = EnumChestUIState::Claiming;
  if (data_.BeforeCollectionAnimationFunc) {
    // The caller's step dies with the caller; the claim must go on without it.
    co_await WithCancellation(SuppressCancellation(data_.BeforeCollectionAnimationFunc()), token);
  }
  DismissChest();
  // Gives the chest time to disappear before the rewards set off.
  co_await Delay(kDisappearSeconds, token);
  // Without a table of counters the claim gets an empty one and still runs, so the caller's
  // closing step is handed on in either case.
  claim_.emplace(*cells_, data_.WherePlay.value_or(RewardFlyTable{}), data_.AfterCollectionAnimationFunc);
  co_await claim_->Run();
  uiState_ = EnumChestUIState::ClaimOver;
  // This is what lets Play go on from WaitUntilFinished.
  state_ = EnumAnimationState::Finished;
}

void GotTreasureBoxAnimation::DismissChest() {
  FadeWindow(0.15f);
  // This node belongs to the shared layer rather than the window, so FadeWindow does not cover it.
  if (Node* back = AnimationMoboManager::Instance().Layer().Find("treasureBack")) {
    TweenAlpha(back, 0, 0.2f).OnComplete([back] { back->Destroy(); });
  }
  TweenAlpha(imgBackGround_, 0, 0.2f);
  if (particleBehideChest_) particleBehideChest_->Destroy();
  if (chest_) SetChestAnimation("Disappear", false);
}

}  // namespace ZtGame
