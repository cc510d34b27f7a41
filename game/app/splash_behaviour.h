#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Drives the whole start from the first scene: fixes the identity, lets the children "KeepAliveObj" and "AudioManager"
// outlive scenes, asks a new player's consent, runs the waves and loads the first real scene.
class SplashBehaviour : public Component {
  void OnCreate() override;
};

// True from the moment the player is told, so that closing the window early still ends the program with an error.
bool HasStartUpFailed();

}  // namespace ZtGame
