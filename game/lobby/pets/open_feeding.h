#pragma once

#include <memory>
#include <vector>

#include "framework/ui/dialogs/popup_data.h"
#include "game/data/pets/pet_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// Opens the feeding dialog. Each meal goes through the pet data and then brings both records up to date.
void OpenFeeding(std::shared_ptr<PetItemData> pet, std::shared_ptr<std::vector<FoodItemData>> foods, PopupGrade grade);
// The same for the battle pet, with fresh records.
void OpenBattlePetFeeding();

}  // namespace ZtGame
