#pragma once

#include "engine/scene/component.h"
#include "game/data/pets/pet_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The entry to the pet box, and the place to which a hatched pet flies.
class PetBoxIcon : public Component {
 public:
  // Refreshes the red dot and makes the icon a button.
  void SetPresentUIData();

 private:
  void OnFirstFrame() override;
  void OnUpdateRedUI();
  void OnShowPetBox();
};

// Counts down to the hatching of an egg, and opens it when it is tapped after that. Without an egg it hides.
class PetEggIconInHatching : public Component {
 public:
  void SetPresentUIData(const HatchingEggData& data);

 private:
  void OnFirstFrame() override;
  void TimeoutToUpdateUI();
  void OnTouchEgg();

  HatchingEggData eggData_;
};

}  // namespace ZtGame
