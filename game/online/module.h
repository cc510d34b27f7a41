#pragma once

namespace ZtGame {

// Registers the components and developer screens of the online services.
void RegisterOnlineModule();

}  // namespace ZtGame
