#pragma once

namespace ZtGame {

// Adds a button that leads back to the home lobby, for a developer screen that covers it and has no such button.
void AddPreviewExit();

}  // namespace ZtGame
