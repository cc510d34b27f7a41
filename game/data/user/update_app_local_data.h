#pragma once

#include <string>
#include <string_view>

// Keeps the last prompt to update the app, the JSON of a RemoteUpdateConfig.
namespace ZtGame::UpdateAppLocalData {

void SaveData(std::string_view text);
// Empty when there is none.
std::string GetData();

// 1 when `a` is the later version, 0 when they are equal, else -1; also -1 when they differ in their number of parts.
int CompareVersion(std::string_view a, std::string_view b);

}  // namespace ZtGame::UpdateAppLocalData
