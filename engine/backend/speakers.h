#pragma once

namespace engine {

// Provides the machine's sound output as the `AudioDevice`. Where there is none, the game stays silent.
void OpenSpeakers();

}  // namespace engine
