#pragma once

namespace ZtGame {

// Registers the components and developer screens of level play.
void RegisterPlayModule();

}  // namespace ZtGame
