#pragma once

#include <string>

#include "engine/clips/skeleton.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/data/config/pet_config.h"
#include "game/prelude.h"

namespace ZtGame {

// The pet beside a level's props. Cleared triples fill its bar, and a full bar earns an extra slot. Without a pet that
// can help it shows a placeholder, which says why when it is tapped.
class GamePetHandle : public Component {
 public:
  // The names of the figure's animations.
  enum class PetAnimation { petattack_eightpos, fish_relax };

  // Call it once a level. A pet without a skill row only keeps the player company.
  void InitPage(int petId);
  // Counts one cleared triple.
  void SkillProgressUpdate();
  void ShowDialogTip(const std::string& key, const TextArguments& param);

 private:
  void OnCreate() override;
  void RegisterEventListeners();
  // Hides the tip if it shows, or else explains the placeholder.
  void ToggleTip();
  int SkillNeed() const;

  void StartSkill();
  void EndSkill();
  void PlayAnimation(PetAnimation animation, bool loop);
  void ProgressAnimationForward();
  void ProgressAnimationBack();
  void RunBarTo(float fill, float seconds);
  void PlayEffect1();
  void PlayEffect2();
  void OnPalyRigComplete(const std::string& animation);
  void OnPalyRigEvent(const std::string& event);
  Task<> PlayEightEffects();
  Task<> PlayAddEighthSlotAni();

  Ref<Node> object_dialog;
  Ref<Node> object_missing;
  Ref<Node> object_lock;
  Ref<Node> object_petEgg;
  Ref<Node> tra_havePet;
  Ref<Node> tra_petpar;
  Ref<Node> tra_noPet;
  Ref<Image> image_progress;
  Ref<Skeleton> skeletonGraphic;
  const PetSkillItemConfig* petSkillItemConfig = nullptr;
  // Triples since the skill last fired.
  int int_currentStep = 0;
  bool isPlaySkillAni = false;
  Ref<Text> text_tip;
  Tween progressTween;
  int curPetId = -1;
  Tween dialogTween;
  // Before and after the strike.
  Ref<Node> object_effect1;
  Ref<Node> object_effect2;
};

}  // namespace ZtGame
