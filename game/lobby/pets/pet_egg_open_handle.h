#pragma once

#include "engine/clips/animator.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/data/pets/pet_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The show in which an egg opens and its pet flies to the lobby's pet entry. It sits on the page "PetEggOpen".
class PetEggOpenHandle : public Component {
 public:
  // Ends when the pet has arrived or, without a pet entry, when the page has faded. `onComplete` runs at the claim.
  Task<> InitPage(HatchingEggData data, Action onComplete = {});

 private:
  void OnCreate() override;
  // Skips the egg's rocking.
  void ClickEggOpen();
  void ScheduleContinueShow(float secondsToEnd);
  void ContinueShow();
  Task<> Onclick();

  Ref<Node> tra_petPar;
  Ref<Image> image_petEgg;
  Ref<Text> text_continue;
  Ref<Button> btn_claim;
  Ref<Button> btn_clickEgg;
  Ref<Animator> eggAnitor;
  float eggOpenTimeLength = 0;
  // The pet has arrived.
  bool bool_isClick = false;
  // The wait for the label, and then its fade.
  Tween continueTween_;
};

}  // namespace ZtGame
