#pragma once

#include "engine/clips/skeleton.h"
#include "game/prelude.h"

namespace ZtGame {

inline constexpr char kPetIdleAnimation[] = "fish_relax";

// Puts the pet's animated figure on the origin of `parent`, idling and without its name label.
Skeleton& CreatePetFigure(int petId, Node& parent);

}  // namespace ZtGame
