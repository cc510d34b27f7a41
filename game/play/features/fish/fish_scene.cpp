/*
 * Builds and poses the fish figure that the fish scenes have in common. Init makes the figure on
 * its first run only and then resets the state that the scenes share. Play, Face and FishHeight
 * use the figure unchecked, so CreateFish must have run before them. OnGameFinish clears the
 * running state, which lets a later Init set the scene up again.
 */
#include "game/play/features/fish/fish_scene.h"

#include "engine/templates/templates.h"
#include "game/data/pets/pet_data_manager.h"

namespace ZtGame {
namespace {

constexpr char kTalkNode[] = "talkNode";
constexpr Vec2 kTalkPosition{-120, -67};
constexpr float kFishMargin = 20;

}  // namespace

void FishScene::Init(float time, int fishId, int oilId) {
  // A countdown above 0 marks a scene that is set up but not yet started, so a second Init cannot
  // reset that one either.
  if (_isGameStart || _lifeTime > 0) return;
  if (!_fishNode) PlaceFish(fishId);
  _lifeTime = time;
  _currentLockId = 1;
  Face(FishDirection::Right);
  HandleFishTalk(Talk::Silent);
  Reset(oilId);
}

void FishScene::OnGameFinish() {
  _isGameStart = false;
  _lifeTime = 0;
  HandleFishTalk(Talk::Silent);
}

Task<> FishScene::FailGame(Action oncomplete) {
  Play(FishAnimation::FishSad);
  if (oncomplete) oncomplete();
  return {};
}

Node& FishScene::CreateFish(int fishId, Node& parent) {
  Node& fish = Instantiate(PetDataManager::Instance().GetPetImage(fishId), parent);
  fish.SetName("fishRig");
  if (Node* label = fish.Find("TextPro")) label->SetActive(false);
  _fishNode = fish;
  fishRig = fish.Require<Skeleton>();
  return fish;
}

float FishScene::FishHeight() const { return _fishNode->Size().y / 2 + kFishMargin; }

void FishScene::Play(std::string_view animation) {
  if (fishRig->CurrentClip() != animation) fishRig->SetAnimation(animation, true);
}

void FishScene::Face(FishDirection direction) {
  _fishDirection = direction;
  _fishNode->SetRotation(Vec3{0, direction == FishDirection::Left ? 180 : 0, 0});
}

void FishScene::TurnRound() {
  Face(_fishDirection == FishDirection::Left ? FishDirection::Right : FishDirection::Left);
}

// The bubble is made when the fish first has something to say. Silence before that makes nothing,
// and without a figure the call does nothing, so OnGameFinish may come before Init.
void FishScene::HandleFishTalk(Talk talk) {
  if (!_fishNode) return;
  Node* bubble = _fishNode->Find(kTalkNode);
  if (!bubble) {
    if (talk == Talk::Silent) return;
    bubble = &Instantiate("FishTalk", *_fishNode);
    bubble->SetName(kTalkNode);
    bubble->SetLocalPosition(kTalkPosition);
  }
  bubble->SetActive(talk != Talk::Silent);
  bubble->At("thankyou").SetActive(talk == Talk::Thanks);
  bubble->At("help").SetActive(talk == Talk::Help);
}

}  // namespace ZtGame
