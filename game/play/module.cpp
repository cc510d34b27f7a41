/*
 * Gathers the registrations of level play behind one call: the board screens, the level window and
 * the fish feature.
 */
#include "game/play/module.h"

#include "engine/templates/component_registry.h"
#include "game/app/dev_screens.h"
#include "game/play/board/board_screens.h"
#include "game/play/features/fish/module.h"
#include "game/play/window/module.h"

namespace ZtGame {

void RegisterPlayModule() {
  RegisterBoardScreens();
  RegisterLevelWindow();
  RegisterSaveFish();
}

}  // namespace ZtGame
