#pragma once

#include <cstdint>
#include <string>

// The game's values in the remote configuration. A missing text is empty and a missing number is -1.
namespace ZtGame::RemoteConfigExd {

// The country group: "default", "br", "mx" or "us".
std::string LocateCountry();
// The player's country.
std::string UserLocate();
// The JSON of the prompt to update the app.
std::string RemoteUpdateConfig();
int64_t RatePopConfig();
// Where level fills come from: 1 old, 2 new, 3 AI, 4 explore.
int64_t TileFillDataConfig();

}  // namespace ZtGame::RemoteConfigExd
