#pragma once

namespace ZtGame {

// Registers the pets' components and developer screens.
void RegisterPets();

}  // namespace ZtGame
