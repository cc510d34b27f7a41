#pragma once

// Moves a profile along the map, for developer screens.
namespace ZtGame::DevProgress {

// The deploy setting "dev.level", with which any developer screen starts at that level; 0 when it is not set.
int RequestedLevel();
// Finishes the levels below this one, unless the player is beyond it, and opens what they unlock.
void SkipToLevel(int level);
// The same, and makes it the level that the level scene plays.
void PrepareLevel(int level);
// Gives the player the first pet's egg.
void GiveEgg();
// The same, hatched: the pet joins the levels, and its egg waits to be opened.
void HatchPet();

}  // namespace ZtGame::DevProgress
