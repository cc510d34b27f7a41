#pragma once

namespace ZtGame {

void RegisterBrainModule();

}  // namespace ZtGame
