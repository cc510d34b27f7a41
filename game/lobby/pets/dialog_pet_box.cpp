/*
 * Fills one cell for each pet from a single snapshot of the pet data, and answers the two actions
 * of the cells. A change of battle pet goes to PetDataManager first and is then copied into the
 * snapshot.
 */
#include "game/lobby/pets/dialog_pet_box.h"

#include <fmt/format.h>

#include "framework/telemetry/log_event_helper.h"
#include "game/data/find_by.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/pets/open_feeding.h"
#include "game/lobby/pets/pet_item_node_view.h"

namespace ZtGame {

void DialogPetBox::OnFirstFrame() {
  Popup3Base::OnFirstFrame();
  BindChild(*content_, "TitleBg/Title", "pet");
  OnUpdateUIData();
  LogEventHelper::LogEvent("pet_opne");
  PetDataManager::Instance().SetSeenNewPet();
}

void DialogPetBox::OnUpdateUIData() {
  petUIData_ = std::make_shared<PetUIData>(PetDataManager::Instance().GetUIData());
  // Places count from 1, so the first pet goes into "petBack1".
  for (int place = 1; const PetItemData& pet : petUIData_->PetItemDatas) {
    auto& cell = content_->At(fmt::format("itemContainer/petBack{}", place++)).GetOrAdd<PetItemNodeView>();
    cell.SelectPetAction = [this](int petId) { SelectPetAction(petId); };
    cell.TouchPetAction = [this](int petId) { TouchPetAction(petId); };
    // The pointer travels with the snapshot that owns it, so the record stays alive as long as the
    // cell holds on to it.
    cell.SetData({petUIData_, &pet});
  }
}

void DialogPetBox::SelectPetAction(int petId) {
  if (!PetDataManager::Instance().SwitchBattlePet(petId)) return;
  // Reached only when the manager has made the switch. Going over all pets also takes the mark off
  // the previous one.
  for (PetItemData& pet : petUIData_->PetItemDatas) pet.IsBattlePet = pet.PetId == petId;
}

void DialogPetBox::TouchPetAction(int petId) {
  if (PetItemData* pet = FindBy(petUIData_->PetItemDatas, &PetItemData::PetId, petId)) {
    OpenFeeding({petUIData_, pet}, {petUIData_, &petUIData_->FoodItemDatas}, PopupGrade::Two);
  }
}

}  // namespace ZtGame
