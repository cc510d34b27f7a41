#pragma once

namespace ZtGame {

// Registers the components and developer screens of the dialogs and reward shows.
void RegisterDialogsModule();

}  // namespace ZtGame
