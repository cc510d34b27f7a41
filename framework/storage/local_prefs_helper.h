#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/storage/local_pref_keys.h"

// Typed access to the settings store, which persists itself. A boolean is stored as 1 or 0 and a 64-bit integer as
// decimal text.
namespace ZtFramework::LocalPrefsHelper {

void SetBool(std::string_view key, bool value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetLong(std::string_view key, int64_t value);
void SetString(std::string_view key, std::string_view value);

bool GetBool(std::string_view key, bool defaultValue = false);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

}  // namespace ZtFramework::LocalPrefsHelper
