/*
 * Runs the pet's widget inside a level, where progress events charge a skill that gives the player
 * one more slot. InitPage shows the pet, an egg or the empty place, and starts listening only when
 * there is a pet. A full charge adds the slot to the board at once and then plays the show: the
 * charge effect, the attack, the flight of the "+1" from the strike event, and the opening of the
 * eighth slot. Timers and the figure's own events drive these steps. While isPlaySkillAni is set,
 * further steps are counted, but they neither move the bar nor start another skill.
 */
#include "game/lobby/pets/game_pet_handle.h"

#include <algorithm>

#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/text/rich_text_widget_extend.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/pets/pet_figure.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// Both the animation and its event at the strike.
constexpr char kAttack[] = "petattack_eightpos";
constexpr float kTipSeconds = 3;
constexpr float kWholeBarSeconds = 1.5f;
constexpr float kChargeSeconds = 1;
constexpr float kDrainSeconds = 1;
constexpr float kSkillSeconds = 2;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLingerSeconds = 0.1f;

// The flight of the "+1" in world units: its start from the widget, and its other points from the eighth slot.
constexpr Vec2 kFlightStart{0.3f, 0.3f};
constexpr Vec2 kFlightPoints[] = {{0, 0.8f}, {-0.1f, 0}, {-0.2f, 0}};

bool IsPet(int goodsId) { return EnumGoodTypeRange::Pets.IsIn(goodsId); }

bool IsSaveFishLevel() {
  // Without a board the answer is no.
  const TileItemManager* board = TileItemManager::Existing();
  return board && board->gameData->GameFeature == EnumGameFeature::SaveFish;
}

}  // namespace

void GamePetHandle::OnCreate() {
  const Node& root = GetNode();
  object_dialog = root.At("PetDialog");
  object_missing = root.At("NoPet/Missing");
  object_lock = root.At("NoPet/lock");
  object_petEgg = root.At("PetEggRoot");
  tra_havePet = root.At("havepet");
  tra_petpar = root.At("havepet/PetPar");
  tra_noPet = root.At("NoPet");
  image_progress = root.At<Image>("havepet/PetProgress/PetProgressImage");
  text_tip = root.At<Text>("PetDialog/TextPro");

  Node& closeButton = root.At("havepet/CloseBtn");
  BindClick(closeButton, this, [this, &closeButton] {
    closeButton.SetActive(false);
    object_dialog->SetActive(false);
  });
  for (const char* placeholder : {"NoPet/Icon", "PetEggRoot/PetEgg"}) {
    BindClick(root.At(placeholder), this, [this] { ToggleTip(); });
  }
  object_dialog->SetActive(false);
}

void GamePetHandle::InitPage(int petId) {
  curPetId = petId;
  const PetDataManager& pets = PetDataManager::Instance();
  // Exactly one of the three places is shown. In a save-the-fish level an owned pet is not shown,
  // so the empty place appears with its "Missing" sign instead of the lock.
  const bool hasPet = IsPet(petId) && !IsSaveFishLevel();
  const bool hasEgg = !IsPet(petId) && pets.HasEggInHatching();
  tra_havePet->SetActive(hasPet);
  object_petEgg->SetActive(hasEgg);
  tra_noPet->SetActive(!hasPet && !hasEgg);
  object_missing->SetActive(IsPet(petId));
  object_lock->SetActive(!IsPet(petId));
  // Without a visible pet there is no figure and no skill record, so no events may arrive either.
  if (!hasPet) return;

  RegisterEventListeners();
  petSkillItemConfig = pets.GetPetSkill(petId);
  image_progress->SetFillAmount(0);
  skeletonGraphic = CreatePetFigure(petId, *tra_petpar);
  skeletonGraphic->onComplete.Connect(this, &GamePetHandle::OnPalyRigComplete);
  skeletonGraphic->onEvent.Connect(this, &GamePetHandle::OnPalyRigEvent);
}

void GamePetHandle::RegisterEventListeners() {
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtEventType::E_NOTIFY_PET_UPDATEPROGRESS, this, &GamePetHandle::SkillProgressUpdate);
  events.AddListener(ZtEventType::E_NOTIFY_PET_DIALOGTIP, this, &GamePetHandle::ShowDialogTip);
}

void GamePetHandle::ShowDialogTip(const std::string& key, const TextArguments& param) {
  object_dialog->SetActive(true);
  BindLocal(text_tip, key, param);
  // The timer of an earlier tip would otherwise hide this one too soon.
  dialogTween.Kill();
  dialogTween = DelayedCall(object_dialog, kTipSeconds, [this] { object_dialog->SetActive(false); });
}

void GamePetHandle::ToggleTip() {
  if (object_dialog->IsActiveSelf()) {
    object_dialog->SetActive(false);
  } else if (IsPet(curPetId) && IsSaveFishLevel()) {
    ShowDialogTip("pet_trapped", {});
  } else if (const auto rows = PetRecords::Rows(); !rows.empty()) {
    ShowDialogTip("challenge_locked", {rows.front().LevelForceBorn});
  }
}

// A configured need of 0 or less counts as 1, because the bar's share is divided by it.
int GamePetHandle::SkillNeed() const { return std::max(petSkillItemConfig->SkillNeed, 1); }

void GamePetHandle::SkillProgressUpdate() {
  // Counts before the checks below, so that steps made during the show are not lost. With a need
  // of 10, 4 such steps bring the bar to 0.4 when EndSkill runs.
  ++int_currentStep;
  TileItemManager* board = TileItemManager::Existing();
  if (isPlaySkillAni || !petSkillItemConfig || !board || board->bool_isGameOver) return;
  // Runs before the need is subtracted, so that the bar is sent to full and not back to the
  // remainder.
  ProgressAnimationForward();
  if (int_currentStep < SkillNeed()) return;
  // The slot counts from now on; the show only catches up with it.
  ++board->additionalNumberSlots;
  // Subtracts instead of setting to 0, so that surplus steps go towards the next skill.
  int_currentStep -= SkillNeed();
  StartSkill();
}

void GamePetHandle::StartSkill() {
  isPlaySkillAni = true;
  PlayEffect1();
  DelayedCall(this, kChargeSeconds, [this] {
    PlayAnimation(PetAnimation::petattack_eightpos, false);
    ProgressAnimationBack();
  });
  // The charge and the drain take 1 second each, so the bar is empty when EndSkill moves it
  // forward again. A shorter time here would cut the drain off.
  DelayedCall(this, kSkillSeconds, [this] { EndSkill(); });
}

void GamePetHandle::EndSkill() {
  isPlaySkillAni = false;
  ProgressAnimationForward();
  if (object_effect2) object_effect2->SetActive(false);
}

void GamePetHandle::PlayAnimation(PetAnimation animation, bool loop) {
  skeletonGraphic->SetAnimation(animation == PetAnimation::petattack_eightpos ? kAttack : kPetIdleAnimation, loop);
}

void GamePetHandle::ProgressAnimationForward() {
  const float fill = static_cast<float>(int_currentStep) / static_cast<float>(SkillNeed());
  // The time follows the distance: from 0.2 to 0.5 takes 0.3 * 1.5 = 0.45 seconds. A share below
  // the present one gets 0 seconds.
  RunBarTo(fill, std::max(fill - image_progress->FillAmount(), 0.0f) * kWholeBarSeconds);
}

void GamePetHandle::ProgressAnimationBack() { RunBarTo(0, kDrainSeconds); }

void GamePetHandle::RunBarTo(float fill, float seconds) {
  // Stops the running tween first, so that two of them never pull at the bar together.
  progressTween.Kill();
  progressTween = TweenFill(image_progress, fill, seconds);
}

void GamePetHandle::PlayEffect1() {
  // Made at the first skill and only switched on and off after that.
  if (!object_effect1) object_effect1 = Instantiate("PetEffectFront", GetNode());
  object_effect1->SetActive(true);
}

void GamePetHandle::PlayEffect2() {
  if (!object_effect2) object_effect2 = Instantiate("PetEffectAfter", GetNode());
  // Off and on again, so that an effect that is still active starts over.
  object_effect2->SetActive(false);
  object_effect2->SetActive(true);
}

void GamePetHandle::OnPalyRigComplete(const std::string& animation) {
  // The attack does not loop, so its end is the moment to return to the idle loop.
  if (animation == kAttack) PlayAnimation(PetAnimation::fish_relax, true);
}

void GamePetHandle::OnPalyRigEvent(const std::string& event) {
  if (event != kAttack) return;
  // The effect exists by now, since StartSkill makes it before the attack begins.
  object_effect1->SetActive(false);
  PlayEffect2();
  PlayEightEffects().Forget();
}

Task<> GamePetHandle::PlayEightEffects() {
  co_await PlayAddEighthSlotAni();
  // Looks the board up again, because it may have gone during the flight.
  if (const TileItemManager* board = TileItemManager::Existing()) {
    board->handleSpecialTileManager->OpenEighthSlot(
        [](Node& slot) { GameEffectManager::Instance().PlayEightEffect(slot, {0, 0}); });
  }
}

Task<> GamePetHandle::PlayAddEighthSlotAni() {
  const TileItemManager* board = TileItemManager::Existing();
  if (!board) co_return;
  const Ref<Node> plusOne = Instantiate("PetPLus1", *board->tra_clickPar);
  plusOne->SetWorldPosition(GetNode().WorldPosition() + kFlightStart);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::booster_add_fly);

  std::vector<Vec2> path;
  // With the eighth slot at (2, -3), the path runs through (2, -2.2) and (1.9, -3) to (1.8, -3):
  // down from above, then a little to the left.
  for (const Vec2 offset : kFlightPoints) path.push_back(board->gameWindow->GetEighthGlobalPosition() + offset);
  co_await TweenPath(plusOne, Space::World, path, kFlightSeconds).SetEase(Ease::Linear);
  // Not awaited, so the slot opens on landing while the "+1" stays for another 0.1 seconds.
  DelayedCall(plusOne, kLingerSeconds, [plusOne] { plusOne->Destroy(); });
}

}  // namespace ZtGame
