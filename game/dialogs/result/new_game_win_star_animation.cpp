/*
 * Runs the star block of the win dialog from results that are settled before anything moves.
 * `InitStart` has the chests opened and keeps the bar's steps; the animations afterwards only
 * replay them. Clip events enter through `PlayDoubleStar`, which swaps in the doubled count and
 * sends the stars to the bar, and `PlayStarProgressAni`, which fills the bar and shows each chest.
 * Both depend on `haveStar_`, and whichever finds nothing left to play sets `IsAnimationFinish`.
 */
#include "game/dialogs/result/new_game_win_star_animation.h"

#include <fmt/format.h>

#include "engine/clips/animator.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/common/item_tips.h"
#include "game/dialogs/result/double_star.h"

namespace ZtGame {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kPauseAfterChest = 0.5f;
constexpr float kChestTipSeconds = 3;

void PlaySound(GameSoundsLibSounds sound) { GameAudioManager::Instance().PlaySound(sound); }

// The count is part of the sprite's name, so 3 asks for "Settlemengt_Star_x3".
std::string CountSprite(int stars) { return fmt::format("Settlemengt_Star_x{}", stars); }

// Casts first because whole numbers would cut 3 of 4 down to 0 instead of 0.75. `need` must not be
// 0.
float Share(int stars, int need) { return static_cast<float>(stars) / static_cast<float>(need); }

}  // namespace

void NewGameWinStarAnimation::OnCreate() {
  Node& block = GetNode();
  star_ = block.At("Star");
  starNo_ = block.At<Image>("Star/Star1/StarNo");
  const Node& bar = block.At("StarProgress/RewardRoot");
  progressLabel_ = bar.At<Text>("textNo");
  progressBar_ = bar.At<Image>("starProgress");
  chest_ = bar.At("chest");
  rootGroup_ = block.GetOrAdd<CanvasGroup>();
  chest_->GetOrAdd<ZtCustomButton>().onClick.Connect(this, &NewGameWinStarAnimation::ShowChestTip);
}

void NewGameWinStarAnimation::Describe(Fields& fields) {
  // A clip event cannot wait for a task, so both tasks are let go to run on their own.
  fields.Method("PlayDoubleStar", [this] { PlayDoubleStar().Forget(); });
  fields.Method("PlayStarProgressAni", [this] { PlayStarProgressAni().Forget(); });
}

void NewGameWinStarAnimation::InitStart(const GameStarInfo& star, int levelId) {
  SetIsDoubleStar(star.StarCount, star.IsDoubleStar ? star.DoubleStarCount : 0);
  progressAndRewards_.clear();
  // Pays out and saves here, so an animation that is cut short costs the player nothing. Another
  // call with the same stars would pay again.
  if (star.IsHaveStar) progressAndRewards_ = StarChest::OpenCompleted(star.AfterUpdateOwnStar, levelId);
  haveStar_ = !progressAndRewards_.empty();
  GetNode().At("StarProgress").SetActive(haveStar_);
  GetNode().At("smallBg").SetActive(!haveStar_);
  if (haveStar_) {
    // The first step's price also scales the old count: 3 stars with a price of 10 start the bar
    // at 0.3 with the label "3/10".
    const int need = progressAndRewards_.front().Max;
    progressBar_->SetFillAmount(Share(star.PreviousOwnStar, need));
    ShowCount(star.PreviousOwnStar, need);
  }
  GetNode().Require<Animator>().Play(star.IsDoubleStar ? "star3002" : "star3001");
}

void NewGameWinStarAnimation::SetIsDoubleStar(int starNum, int doubleStar) {
  doubleStar_ = doubleStar;
  GetNode().At("DoubleStar").SetActive(false);
  star_->SetActive(starNum > 0);
  if (starNum > 0) starNo_->SetSprite(CountSprite(starNum));
}

Task<> NewGameWinStarAnimation::PlayDoubleStar() {
  if (doubleStar_ > 0) co_await UpgradeToDoubleStar();
  // Without a bar the clip that sends the stars to it is not started, so the block has to report
  // its end here.
  if (!haveStar_) {
    IsAnimationFinish = true;
    co_return;
  }
  GetNode().At("StarTrails").SetActive(true);
  GetNode().Require<Animator>().Play("StarFlyToProgress");
  PlaySound(GameSoundsLibSounds::particle_win_fly);
}

Task<> NewGameWinStarAnimation::UpgradeToDoubleStar() {
  Node& badge = GetNode().At("DoubleStar");
  badge.SetActive(true);
  badge.Require<Animator>().Play("DoubleStarAni");
  // The event at the end of the badge's clip sets this flag through `GotDoubleStarToStar`; the
  // star must not change before that.
  co_await WaitUntil([&badge] { return badge.Require<GotDoubleStarToStar>().IsAnimationEnd; }, badge);
  PlaySound(GameSoundsLibSounds::double_star_win_fly);
  star_->Require<Animator>().Play("StarX2Ani");
  Node& number = starNo_->GetNode();
  // The sprite is swapped while the number has scale 0, so the change itself is not seen.
  co_await Sequence(this)
      .Append(TweenScale(number, 0, 0.15f))
      .AppendCall([this] { starNo_->SetSprite(CountSprite(doubleStar_)); })
      .Append(TweenScale(number, 1, 0.15f));
}

Task<> NewGameWinStarAnimation::PlayStarProgressAni() {
  if (haveStar_) co_await ProgressAni();
  IsAnimationFinish = true;
}

// Replays the steps in order. With 7 stars before, 13 after and a price that stays 10, the bar
// fills from 0.7 to 1, the chest opens, the bar empties and then fills to 0.3.
Task<> NewGameWinStarAnimation::ProgressAni() {
  PlaySound(GameSoundsLibSounds::win_progress);
  for (const ProgressBarAndReward& step : progressAndRewards_) {
    // The fill is not awaited; the delay below has the same length and stands in for it. The label
    // jumps to the new count at once.
    TweenFill(progressBar_, Share(step.Progress, step.Max), kStepSeconds);
    ShowCount(step.Progress, step.Max);
    co_await Delay(kStepSeconds);
    // A step without a chest leaves the bar filled where it stopped.
    if (step.RewardList.empty()) continue;
    co_await OpenStarReward(step.RewardList);
    // The next fill has to start from an empty bar. The label keeps this step's price until the
    // next step shows its own.
    progressBar_->SetFillAmount(0);
    ShowCount(0, step.Max);
    PlaySound(GameSoundsLibSounds::star_chest_collect_1);
  }
}

// Takes the list by value because the task outlives the call and moves the rewards into the show.
Task<> NewGameWinStarAnimation::OpenStarReward(std::vector<RewardItem> rewardList) {
  co_await TweenAlpha(rootGroup_, 0, 0.1f);
  ShowStars(false);
  // The show destroys the chest that it is given, and the bar needs its own for the next one.
  Node& copy = Instantiate(Common::TREASURECHEST, *chest_);
  // The copy takes the place of the image inside the chest, so the show starts where the player
  // saw the chest.
  copy.SetPlacement(chest_->At(Common::TREASURECHEST).GetPlacement());
  // The show gets only a name, so the copy is registered under that name before it starts.
  TransformAssetManager::Instance().SetTransform(Common::TREASURECHEST, copy);
  // The callback brings the stars back when the box is collected. It holds a `Ref` because the
  // block may be gone by then.
  co_await AnimationMoboManager::Instance().PlayRewardAnimationFromTreasureBoxWin(
      std::move(rewardList), Common::TREASURECHEST, [block = Ref<NewGameWinStarAnimation>(this)] {
        if (block) block->OnCollectBox();
      });
  ShowStars(true);  // A show that was cut short has not called back.
  LogEventHelper::LogEvent("star_chest_open");
  co_await Delay(kPauseAfterChest);
}

// Hides by alpha and scale and leaves the nodes active.
void NewGameWinStarAnimation::ShowStars(bool shown) {
  const float factor = shown ? 1 : 0;
  rootGroup_->SetAlpha(factor);
  star_->SetScale(factor);
  GetNode().At("Fireworks2").SetScale(factor);
}

void NewGameWinStarAnimation::ShowCount(int stars, int need) {
  progressLabel_->SetText(fmt::format("{}/{}", stars, need));
}

// Each tap makes a tip of its own, which waits three seconds, shrinks and destroys itself, so
// there is nothing to keep or close.
void NewGameWinStarAnimation::ShowChestTip() {
  Node& tip = Instantiate("ItemTipInBox", GetNode());
  tip.Add<ItemTipInBoxView>().SetData({});
  tip.SetWorldPosition(chest_->WorldPosition());
  TweenScale(tip, 0, 0.2f).SetDelay(kChestTipSeconds).OnComplete([&tip] { tip.Destroy(); });
}

}  // namespace ZtGame
