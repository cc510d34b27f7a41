/*
 * Builds a pet's figure from the template that the pet data names, and returns its skeleton so
 * that callers can play other animations on it.
 */
#include "game/lobby/pets/pet_figure.h"

#include "engine/templates/templates.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {

Skeleton& CreatePetFigure(int petId, Node& parent) {
  Node& figure = Instantiate(PetDataManager::Instance().GetPetImage(petId), parent);
  figure.SetLocalPosition({0, 0});
  ShowChild(figure, "TextPro", false);
  auto& skeleton = figure.Require<Skeleton>();
  skeleton.SetAnimation(kPetIdleAnimation, true);
  return skeleton;
}

}  // namespace ZtGame
