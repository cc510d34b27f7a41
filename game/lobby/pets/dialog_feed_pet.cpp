/*
 * Runs the feeding of a pet as a loop. The pet wishes for a random food, a press on the button
 * checks the stock and passes the meal to the caller's action, and that action changes the shared
 * records. The dialog does not change stock or love energy itself but watches both. A change of
 * love energy fills the bar, shows the rewards that came with it, and then brings the next wish
 * and a fresh state of the button.
 */
#include "game/lobby/pets/dialog_feed_pet.h"

#include <fmt/format.h>

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/task/streams.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/util/utility.h"
#include "game/data/find_by.h"
#include "game/data/ids/asset_names.h"
#include "game/data/ids/ranges.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/common/item_tips.h"
#include "game/dialogs/tips/text_tips.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/pets/pet_figure.h"

namespace ZtGame {
namespace {

constexpr char kBoxWaits[] = "Enter3";
constexpr char kBoxOpens[] = "Open3";
constexpr float kBoxScale = 0.35f;
constexpr float kWishBobHeight = 20;
constexpr float kWishBobSeconds = 1.5f;
constexpr float kWishChangeSeconds = 0.1f;
constexpr float kFoodFlightSeconds = 0.3f;
constexpr float kMealSeconds = 1;
constexpr float kCheerSeconds = 0.5f;
constexpr float kLoveFillSeconds = 1;

// The two zeros are fixed text, so number 3 gives "fish_foot_003".
std::string FoodSprite(int foodId) { return fmt::format("fish_foot_00{}", DialogFeedPet::FoodImgId(foodId)); }

}  // namespace

// The lowest id of the food range gives 0, and the next one 1.
int DialogFeedPet::FoodImgId(int foodId) { return foodId - EnumGoodTypeRange::Foods.Min; }

void DialogFeedPet::SetPopupData(const IPopupData& data) {
  castData_ = data.As<EnterFeedPetData>();
  realDialogTrans_ = GetNode().At("Canvas/Dialog");
  heartEffect_ = GetNode().At("Canvas/HeartEffect");
  const Node& panel = realDialogTrans_->At("PanelContainer");
  loveBar_ = panel.At("loveEnergyBar");
  foodContainer_ = panel.At("foodBg");
  petNode_ = panel.At("petImg");

  // Sets the bar at once, without a tween, so that the dialog opens with the present state.
  loveBar_->At<Image>("bar").SetFillAmount(ShowLoveEnergy());
  petFigure_ = CreatePetFigure(castData_.PetData->PetId, *petNode_);
  ShowFoods();
  ChangeNeedFoodUI();
  // Comes last because a watch also reports its starting value, and the answer to that uses the
  // nodes and data set above.
  WatchTreasure();
}

void DialogFeedPet::OnFirstFrame() {
  Popup3Base::OnFirstFrame();
  BindChild(*realDialogTrans_, "Title", "pet_feed");
  // One step above the dialog's canvas, so that the hearts are drawn in front of it.
  ParticleSystem::SetSorting(*heartEffect_, canvas_->SortingOrder() + 1);
  TweenMoveY(realDialogTrans_->At("HeartFeed"), Space::Local, kWishBobHeight, kWishBobSeconds)
      .SetRelative()
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopMode::Yoyo);
  LogEventHelper::LogEvent("pet_feed_open");
}

Node* DialogFeedPet::FoodNode(int number) const { return foodContainer_->Find(fmt::format("food{}", number)); }

void DialogFeedPet::ShowFoods() {
  for (const FoodItemData& food : *castData_.Foods) {
    const Ref<Node> dish = FoodNode(FoodImgId(food.FoodId));
    // A food for which the template has no dish is left out.
    if (!dish) continue;
    dish->Require<Image>().SetSprite(FoodSprite(food.FoodId));
    const auto showHeld = [dish](int held) { dish->At<Text>("foodNum").SetText(fmt::format("x {}", held)); };
    // The watch keeps a reference into the list, which castData_ keeps alive. The amounts may
    // change while the dialog is open, but entries must not be added or removed.
    Watch(this, [&food] { return food.FoodOwn; }, showHeld);
  }
}

void DialogFeedPet::WatchTreasure() {
  // The value that the watch starts with is on the bar already.
  const auto onLoveEnergy = [this, isFirst = true](float) mutable {
    if (!std::exchange(isFirst, false)) OnChangeLoveEnergy().Forget();
  };
  Watch(this, [this] { return Treasure().CurrentProgress; }, onLoveEnergy);
  // The starting value comes through here too, which gives the button its first label and click,
  // and the holder its first box.
  Watch(this, [this] { return Treasure().CurrentClaimCount; }, [this](int) { CheckFeedBtnStatus(); });
}

float DialogFeedPet::ShowLoveEnergy() {
  const PetTreasureData& treasure = Treasure();
  loveBar_->At<Text>("txtLoveProgress").SetText(fmt::format("{}/{}", treasure.CurrentProgress, treasure.All));
  // A progress of 30 out of 120 fills 0.25 of the bar. A total of 0 leaves it empty instead of
  // dividing by zero.
  return treasure.All > 0 ? treasure.CurrentProgress / treasure.All : 0;
}

void DialogFeedPet::ChangeNeedFoodUI() {
  if (castData_.Foods->empty()) return;
  // The choice may repeat the last food or fall on one the player has none of, as the stock is
  // checked only in OnFeedPet.
  selectFoodId_ = Random::Element(*castData_.Foods).FoodId;
  Node& wish = realDialogTrans_->At("HeartFeed");
  wish.Require<Animator>().Play("HeartFeedDisappearAni");
  // The new wish counts at once, but its picture waits 0.1 seconds for the old one to disappear.
  // The callback reads selectFoodId_ when it runs, so it shows the latest choice.
  DelayedCall(wish, kWishChangeSeconds, [this, &wish] {
    SetNativeSprite(wish.At("Image"), FoodSprite(selectFoodId_));
    wish.Require<Animator>().Play("HeartFeedAppearAni");
  });
}

void DialogFeedPet::CheckFeedBtnStatus() {
  const PetTreasureData& treasure = Treasure();
  Node& button = realDialogTrans_->At("btnFeed");
  Text& label = button.At<Text>("text");
  // With a limit of 3, claim counts 0 to 2 let the player feed. At 3 the button turns grey, shows
  // the time until the next refresh, and a press only explains the wait.
  if (treasure.CurrentClaimCount < treasure.MaxClaimCount) {
    CreateTreasureBox(kBoxWaits);
    label.SetKey("pet_feed");
    return BindClick(button, this, [this] { OnFeedPet(); });
  }
  label.SetKey("fish_feed_time",
               {TextArgument::Named("waitTime", Utility::FormatGameTime(treasure.NextFlushUpdateTime))});
  label.SetStyle("button_grey");
  button.Require<Image>().SetSprite("btn_grey");
  BindClick(button, this, [this] { ShowTimeTip(); });
  CreateTreasureBox(kBoxOpens);
  ShowChild(*loveBar_, "txtLoveProgress", false);
}

// A reward show takes the box away, so another is made after each.
void DialogFeedPet::CreateTreasureBox(std::string_view animationName) {
  Node& holder = loveBar_->At("TreasureHolder");
  Node* box = holder.Find(Common::TREASURECHEST);
  if (!box) {
    box = &Instantiate(Common::TREASURECHEST, holder);
    box->SetScale(kBoxScale);
    BindClick(*box, this, [this] { OnShowRewardTipsInTreasure(); });
  }
  box->Require<Skeleton>().SetAnimation(animationName, false);
  // Registered on each call, because the tip finds the box under this name. The map's chest show
  // uses the same name, so this also claims it back for the dialog's box.
  TransformAssetManager::Instance().SetTransform(Common::TREASURECHEST, box);
}

void DialogFeedPet::ShowTimeTip() {
  TextTipWithArrowDirection::SetData({.Direction = EnumDirection::Bottom,
                                      .WorldPos = realDialogTrans_->At("btnFeed").WorldPosition(),
                                      .ShowMsgKey = "pet_satiated"});
}

void DialogFeedPet::OnShowRewardTipsInTreasure() {
  const Ref<Node> box = TransformAssetManager::Instance().GetTransform(Common::TREASURECHEST);
  // The rewards are taken out of the record before their show starts, so a tap during it finds
  // none and opens no tip.
  if (!box || Treasure().GotRewards.empty()) return;
  Node& tip = Instantiate("ItemTipInBox", AnimationMoboManager::Instance().Layer());
  tip.GetOrAdd<ItemTipInBoxView>().SetData(Treasure().GotRewards);
  tip.SetWorldPosition(box->WorldPosition());
}

void DialogFeedPet::OnFeedPet() {
  const FoodItemData* food = FindBy(*castData_.Foods, &FoodItemData::FoodId, selectFoodId_);
  // Having 4 where a meal needs 5 ends in the tip. So does a list without foods, where
  // selectFoodId_ is still -1 and nothing is found.
  if (!food || food->FoodOwn < food->FoodNeedOnce) {
    return ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP, "pet_nofood", 200.0f, 0.0f);
  }
  const Node* dish = FoodNode(FoodImgId(selectFoodId_));
  if (!dish) return;
  LogEventHelper::LogEvent("pet_feed");
  ThrowFood(*dish);
  heartEffect_->SetActive(true);
  ParticleSystem::Play(*heartEffect_);
  // The food lands after 0.3 seconds, the cheer starts after 1, and the pet is back to idling
  // after 1.5.
  DelayedCall(this, kMealSeconds, [this] { Cheer(); });
  // The caller books the meal here. The bar, the rewards and the next wish follow from the watch
  // on CurrentProgress, not from this method.
  castData_.OnFeedToPetAction(selectFoodId_);
}

// Sends a new node on the flight, so the dish itself keeps its place.
void DialogFeedPet::ThrowFood(const Node& dish) {
  Node& food = realDialogTrans_->AddChild("food");
  food.Add<Image>();
  SetNativeSprite(food, FoodSprite(selectFoodId_));
  food.SetWorldPosition(dish.WorldPosition());
  TweenMove(food, Space::World, petNode_->WorldPosition(), kFoodFlightSeconds).OnComplete([&food] {
    food.Destroy();
    GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::collect_booster);
  });
}

void DialogFeedPet::Cheer() {
  petFigure_->SetAnimation("fish_happy", false);
  // When two meals follow closely, the timer of the first would otherwise cut the second cheer
  // short.
  happyToRelaxTween_.Kill();
  happyToRelaxTween_ =
      DelayedCall(petFigure_, kCheerSeconds, [this] { petFigure_->SetAnimation(kPetIdleAnimation, true); });
  heartEffect_->SetActive(false);
}

Task<> DialogFeedPet::OnChangeLoveEnergy() {
  Image& bar = loveBar_->At<Image>("bar");
  // Stopping a fill that still runs makes its await answer false, so the earlier call of this
  // coroutine ends there. Only the latest call goes on to the rewards and the next wish.
  KillTweens(bar);
  // Another meal takes the bar over, and with it all that follows.
  if (!co_await TweenFill(bar, ShowLoveEnergy(), kLoveFillSeconds)) co_return;

  // Takes the rewards and empties the record in one step, so that a meal during the show cannot
  // present them again.
  if (const auto rewards = std::exchange(Treasure().GotRewards, {}); !rewards.empty()) {
    LogEventHelper::LogEvent("pet_chest_claim");
    // Makes sure that a box stands ready and is registered under the name that the show is given.
    CreateTreasureBox(kBoxWaits);
    co_await AnimationMoboManager::Instance().PlayRewardAnimationFromTreasureBox(rewards, Common::TREASURECHEST);
  }
  ChangeNeedFoodUI();
  // Also makes the next box, since the show has used up the last one.
  CheckFeedBtnStatus();
}

}  // namespace ZtGame
