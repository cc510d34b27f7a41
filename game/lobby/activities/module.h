#pragma once

namespace ZtGame {

// The components and developer screens of the daily bonus, the card flip and the weekly fish rescue.
void RegisterActivities();

}  // namespace ZtGame
