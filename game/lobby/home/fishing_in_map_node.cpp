/*
 * Lets the player's battle pet swim about the lobby map and ask for food now and then.
 * OnUpdateFishUI builds the figure, its bounds and the waiting time once a pet is there; until
 * then OnFrame does nothing. After that each frame either swims one step or, when the wait is
 * over, shows a food bubble, and reaching a side allows the next request. A tap on the pet opens
 * its feeding.
 */
#include "game/lobby/home/fishing_in_map_node.h"

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/scene/fields.h"
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/const_slots.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/pets/open_feeding.h"
#include "game/lobby/pets/pet_figure.h"

namespace ZtGame {
namespace {

constexpr Vec2 kStepPerFrame{0.5f, 0.3f};
constexpr Vec2 kStartWorldOffset{-5, 0};
constexpr float kBeyondSides = 100;
constexpr float kLowest = 100;
constexpr float kHighest = 400;
constexpr float kShortestWait = 2;
constexpr float kLongestWaitInCrossings = 0.6f;

}  // namespace

void FishingInMapNode::Describe(Fields& fields) { fields("ContainerCanvas", containerCanvas_); }

void FishingInMapNode::OnFirstFrame() {
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_PET_DATA_UPDATE, this, &FishingInMapNode::OnUpdateFishUI);
  // The pet may have been chosen before the listener was added, so the first look doesn't wait for
  // an event.
  OnUpdateFishUI();
}

void FishingInMapNode::OnUpdateFishUI() {
  const int petId = PetDataManager::Instance().GetBattlePetId();
  petNodeHolder_ = GetNode().Find("holder");
  // The event can come many times; once petNode_ is set, no second figure or click handler is
  // added.
  if (petId <= 0 || petNode_ || !petNodeHolder_) return;

  petNode_ = CreatePetFigure(petId, *petNodeHolder_).GetNode();
  petNode_->SetName("swimingPet");
  const Vec2 playPoint = Const::Slots().PlayLevelWorldPos;
  petNodeHolder_->SetWorldPosition(playPoint + kStartWorldOffset);
  BindClick(*petNodeHolder_, this, [this] { OnFeedPet(); });

  const Vec2 origin = containerCanvas_->WorldToLocal(playPoint);
  // On a canvas 1000 wide the reach is 600, so the pet turns 100 beyond each side when the origin
  // is in the middle.
  const float reach = containerCanvas_->Size().x / 2 + kBeyondSides;
  bounds_ = {origin + Vec2{-reach, kLowest}, origin + Vec2{reach, kHighest}};
  // A width of 1200 at 60 frames a second takes 1200 / 30 = 40 s, so the wait is drawn between 2
  // and 24 s.
  const float crossingSeconds = bounds_.Size().x / (kStepPerFrame.x * Time::kFramesPerSecond);
  needWaitTimeToTip_ = Random::Range(kShortestWait, crossingSeconds * kLongestWaitInCrossings);
  foodConfigs_ = GoodsMgr::Instance().GetAllFoods();
  startToFeedTip_ = true;
}

void FishingInMapNode::OnFrame() {
  if (!petNode_) return;
  if (startToFeedTip_ && !foodConfigs_.empty()) {
    waitTimeTipTip_ += Time::Delta();
    // The pet pauses for this one frame and swims on in the next.
    if (waitTimeTipTip_ >= needWaitTimeToTip_) return AskForFood();
  }
  Swim();
}

void FishingInMapNode::Swim() {
  const Vec2 next = petNodeHolder_->LocalPosition() + kStepPerFrame * direction_;
  if (next.x >= bounds_.max.x || next.x <= bounds_.min.x) {
    direction_.x = next.x >= bounds_.max.x ? -1 : 1;
    petNode_->SetRotation(Vec3{0, direction_.x < 0 ? 180 : 0, 0});
    // Starts the wait again after a request, so there is at most one request between two turns.
    startToFeedTip_ = true;
  }
  if (next.y <= bounds_.min.y) direction_.y = 1;
  if (next.y >= bounds_.max.y) direction_.y = -1;
  // Also brings a pet that starts outside the bounds onto their edge with its first step.
  petNodeHolder_->SetLocalPosition(glm::clamp(next, bounds_.min, bounds_.max));
}

void FishingInMapNode::AskForFood() {
  waitTimeTipTip_ = 0;
  startToFeedTip_ = false;
  // The bubble is made once, found again by its name and reused with another food.
  if (!petNode_->Find("fishtalk")) Instantiate("FoodWish", *petNode_).SetName("fishtalk");
  Node& bubble = petNode_->At("fishtalk");
  bubble.SetActive(true);
  bubble.Require<Animator>().Play("MainFishTalkANi");
  bubble.At<Image>("feed").SetSprite(Random::Element(foodConfigs_).Image2);
}

void FishingInMapNode::OnFeedPet() { OpenBattlePetFeeding(); }

}  // namespace ZtGame
