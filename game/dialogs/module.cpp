#include "game/dialogs/module.h"

#include "engine/templates/component_registry.h"
#include "game/app/dev_screens.h"

namespace ZtGame {

void RegisterDialogsModule() {}

}  // namespace ZtGame
