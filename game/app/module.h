#pragma once

namespace ZtGame {

// Registers the components and developer screens of start-up and the persistent nodes.
void RegisterAppModule();

}  // namespace ZtGame
