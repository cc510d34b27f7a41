#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.h"
#include "game/data/pets/pet_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// One pet's cell in the pet box.
class PetItemNodeView : public Component {
 public:
  std::function<void(int petId)> TouchPetAction;
  std::function<void(int petId)> SelectPetAction;

  // Call it once: the cell follows the record's battle mark and red dot from then on.
  void SetData(std::shared_ptr<const PetItemData> data);

  void OnCheckRedDot(bool shown);
  void OnChangeBattleStatus(bool isBattlePet);
  void OnTouchPet();
  void OnChoosePet();

 private:
  void ShowOwned();
  void ShowLocked();

  std::shared_ptr<const PetItemData> petItemData_;
};

}  // namespace ZtGame
