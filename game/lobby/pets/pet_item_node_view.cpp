/*
 * Fills one pet's cell from a shared record and keeps the battle mark and red dot in step with it.
 * SetData picks the look: a locked pet shows its unlock level, while an owned one gets its picture
 * and click handlers. Taps leave through TouchPetAction and SelectPetAction, which the owner must
 * set first, since calling an empty function throws.
 */
#include "game/lobby/pets/pet_item_node_view.h"

#include <fmt/format.h>

#include "engine/task/streams.h"
#include "engine/text/text.h"
#include "game/data/ids/ranges.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr char kName[] = "imgPetBg/PetName/TextName";

// A pet whose egg no level rewards has no unlock level, so its row's own level stands in.
int ShownUnlockLevel(const PetItemData& pet) {
  const PetItemConfig* row = PetDataManager::Instance().GetPetInfoFromEggId(pet.FromEggId);
  // An UnlockLevel of 12 is shown as it is; with -1 and a LevelForceBorn of 30 the cell shows 30.
  return pet.UnlockLevel < 0 && row ? row->LevelForceBorn : pet.UnlockLevel;
}

}  // namespace

void PetItemNodeView::SetData(std::shared_ptr<const PetItemData> data) {
  petItemData_ = std::move(data);
  Watch(this, [this] { return petItemData_->IsBattlePet; }, [this](bool chosen) { OnChangeBattleStatus(chosen); });
  Watch(this, [this] { return petItemData_->HasRedDot; }, [this](bool shown) { OnCheckRedDot(shown); });

  const bool isUnlocked = petItemData_->IsUnlocked;
  ShowChild(GetNode(), "imgPetBg/PetLock", !isUnlocked);
  ShowChild(GetNode(), "imgPetBg/imgPet", isUnlocked);
  ShowChild(GetNode(), "imgLock", !isUnlocked);
  BindChild(GetNode(), kName, isUnlocked ? petItemData_->LocalName : "locked");
  if (!isUnlocked) {
    ShowLocked();
  } else if (petItemData_->PetId > 0) {
    ShowOwned();
  }
}

void PetItemNodeView::ShowOwned() {
  const Node& cell = GetNode();
  SetNativeSprite(cell.At("imgPetBg/imgPet"),
                  fmt::format("PetCollect_fish_00{}", petItemData_->PetId - EnumGoodTypeRange::Pets.Min));
  BindClick(cell.At("imgPetBg"), this, [this] { OnTouchPet(); });
  BindClick(cell.At("imgSelect"), this, [this] { OnChoosePet(); });
}

void PetItemNodeView::ShowLocked() {
  // OnChangeBattleStatus shows one of these two marks, but a locked pet can be neither chosen nor
  // offered for choice, so both are hidden.
  ShowChild(GetNode(), "imgSelected", false);
  ShowChild(GetNode(), "imgSelect", false);
  GetNode().At<Text>("imgLock/textInfo").SetKey("level_num", {ShownUnlockLevel(*petItemData_)});
}

void PetItemNodeView::OnCheckRedDot(bool shown) { ShowChild(GetNode(), "redDot", shown); }

void PetItemNodeView::OnChangeBattleStatus(bool isBattlePet) {
  ShowChild(GetNode(), "imgSelected", isBattlePet);
  ShowChild(GetNode(), "imgSelect", !isBattlePet);
}

void PetItemNodeView::OnTouchPet() {
  // The method is public and can be called without a click, so it checks the lock itself.
  if (petItemData_->IsUnlocked) TouchPetAction(petItemData_->PetId);
}

void PetItemNodeView::OnChoosePet() {
  if (petItemData_->IsUnlocked) SelectPetAction(petItemData_->PetId);
}

}  // namespace ZtGame
