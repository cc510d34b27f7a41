#pragma once

#include <memory>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/pets/pet_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The collection of pets, in which the player chooses the battle pet or picks one to feed.
class DialogPetBox : public Popup3Base {
 public:
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

  void SelectPetAction(int petId);
  void TouchPetAction(int petId);

 private:
  void OnFirstFrame() override;
  void OnUpdateUIData();

  // The cells and the feeding dialog share its records.
  std::shared_ptr<PetUIData> petUIData_;
};

}  // namespace ZtGame
