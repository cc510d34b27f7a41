#pragma once

namespace ZtGame {

// The components and developer screens of the weekly challenge and its dialogs.
void RegisterChallenge();

}  // namespace ZtGame
