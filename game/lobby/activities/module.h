#pragma once

namespace ZtGame {

// The components and developer screens of the daily bonus and the card flip.
void RegisterActivities();

}  // namespace ZtGame
