/*
 * Calls the registration of each lobby area in turn, so that the application needs only one call
 * for them all. A new area has to be included and called here as well.
 */
#include "game/lobby/module.h"

#include "game/lobby/activities/module.h"
#include "game/lobby/brain/module.h"
#include "game/lobby/cards/module.h"
#include "game/lobby/challenge/module.h"
#include "game/lobby/home/module.h"
#include "game/lobby/icons/module.h"
#include "game/lobby/map/module.h"
#include "game/lobby/pets/module.h"
#include "game/lobby/popups/module.h"

namespace ZtGame {

void RegisterLobbyModule() {
  RegisterActivities();
  RegisterChallenge();
  RegisterHome();
  RegisterLobbyIcons();
  RegisterPopUps();
  RegisterChapterMap();
  RegisterCardBook();
  RegisterPets();
  RegisterBrainModule();
}

}  // namespace ZtGame
