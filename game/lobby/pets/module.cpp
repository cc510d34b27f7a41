/*
 * Registers the pet widget's component and adds the developer screens that show pets in chosen
 * states. Each screen pairs a Prepare step, which sets up the pet data, with an Open step, which
 * reads that data back to show a dialog or the in-level widget, so Prepare has to run first. The
 * screens that need a hatched pet get it through Adopt, which does nothing for a pet the profile
 * already has.
 */
#include "game/lobby/pets/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/pets/pet_records.h"
#include "game/lobby/icons/pet_icons.h"
#include "game/lobby/pets/dialog_pet_box.h"
#include "game/lobby/pets/game_pet_handle.h"
#include "game/lobby/pets/open_feeding.h"
#include "game/lobby/popups/activity_pop_tasks.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr int kFishEgg = 8001;
// The shark's skill needs the fewest triples.
constexpr int kSharkEgg = 8009;
// The order counts. Each newly adopted pet takes over as the battle pet, so on a fresh profile the
// last entry, the fish, ends up chosen.
constexpr int kCollectedEggs[] = {8005, 8004, 8003, 8002, kFishEgg};
// Multiplies one meal's need: a food with a FoodNeedOnce of 5 is granted 15 for each adopted pet.
constexpr int kPortionsPerPet = 3;
constexpr int kPlainLevel = 7;
constexpr int kSaveFishLevel = 8;

// A new pet becomes the battle pet and brings some food. A profile that has it stays as it is.
void Adopt(int eggId) {
  PetDataManager& pets = PetDataManager::Instance();
  // A positive id means that this egg has already become a pet. Returning here also keeps repeated
  // visits from piling up food.
  if (pets.GetPetIdFromEggId(eggId) > 0) return;
  pets.GotPetEgg(eggId);
  pets.ForceHatchingEggFinished();
  for (const FoodItemData& food : pets.GetAllFoodData()) pets.GotFood(food.FoodId, kPortionsPerPet * food.FoodNeedOnce);
}

void AdoptCollection() {
  for (const int eggId : kCollectedEggs) Adopt(eggId);
}

// The pet has dropped every box of a cycle that began today.
void AdoptSatiated() {
  Adopt(kFishEgg);
  const int petId = PetDataManager::Instance().GetBattlePetId();
  // Both lookups are dereferenced unchecked, which relies on Adopt having left a battle pet with a
  // record and a row.
  PPetItemData& pet = *PetRecords::RecordOfPet(petId);
  pet.set_currentclaimcount(PetRecords::RowOfPet(petId)->TreasureBoxMaxClaimCount);
  pet.set_cyclestarttime(platform::Now().ToBinary());
}

// The home screen does not place the pet box's icon by itself.
void PlacePetBoxIcon() {
  Node& icon = Instantiate("PetBoxEntry", World::Instance().Scene().At("MapContainer/UI/rightIcons"));
  icon.Require<PetBoxIcon>().SetPresentUIData();
}

Task<> OpenEgg(Lifetime scene) {
  PlacePetBoxIcon();
  // CanDoTask stores the egg id that DoAction reads, so both calls must go to the same task
  // object. Without an egg to show, only the icon appears.
  if (CheckPetEggOpenTask task; task.CanDoTask()) co_await task.DoAction(scene);
}

void OpenPetBox() {
  PlacePetBoxIcon();
  PopupMgr::Instance().Open<DialogPetBox>();
}

void ShowWidget() {
  // Needs the level's window to exist already, which is why the level screens name GameScene as
  // their scene.
  Node& widget = *TileItemManager::Instance().gameWindow->object_PetRoot;
  widget.SetActive(true);
  widget.Require<GamePetHandle>().InitPage(PetDataManager::Instance().GetBattlePetId());
}

void AddLevelScreen(std::string name, int level, Action grant) {
  // Captures by value, because the registered screen keeps this function after AddLevelScreen has
  // returned.
  const auto prepare = [level, grant] {
    // Zero stands for no requested level. Only then does the screen's own level apply; the grant
    // runs in both cases.
    if (DevProgress::RequestedLevel() == 0) DevProgress::PrepareLevel(level);
    grant();
  };
  DevScreens::Instance().Add(
      {.Name = std::move(name), .Scene = EnumSceneName::GameScene, .Prepare = prepare, .Open = ShowWidget});
}

}  // namespace

void RegisterPets() {
  ComponentRegistry::Instance().Add<GamePetHandle>();

  DevScreens& screens = DevScreens::Instance();
  screens.Add({.Name = "pet-egg",
               .Prepare = [] { Adopt(kFishEgg); },
               .Open = [] { OpenEgg(World::Instance().Scene()).Forget(); }});
  screens.Add({.Name = "pet-box", .Prepare = AdoptCollection, .Open = OpenPetBox});
  screens.Add({.Name = "pet-feed", .Prepare = [] { Adopt(kFishEgg); }, .Open = OpenBattlePetFeeding});
  screens.Add({.Name = "pet-feed-full", .Prepare = AdoptSatiated, .Open = OpenBattlePetFeeding});
  AddLevelScreen("pet-level", kPlainLevel, [] {
    // A battle pet that the profile already has is kept, so the screen can show any pet.
    if (PetDataManager::Instance().GetBattlePetId() <= 0) Adopt(kSharkEgg);
  });
  // Unlike Adopt, this stops at the egg and does not force it to hatch.
  AddLevelScreen("pet-level-egg", kPlainLevel, [] { PetDataManager::Instance().GotPetEgg(kFishEgg); });
  AddLevelScreen("pet-level-locked", kPlainLevel, [] {});
  AddLevelScreen("pet-level-trapped", kSaveFishLevel, [] { Adopt(kFishEgg); });
}

}  // namespace ZtGame
