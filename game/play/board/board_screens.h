#pragma once

namespace ZtGame {

// Developer screens: a level for each kind of special tile, one with the light bulb, and the reel of faces.
void RegisterBoardScreens();

}  // namespace ZtGame
