/*
 * Passes typed reads and writes on to the settings store. Booleans travel through the integer
 * calls and 64-bit integers through the text calls, so a key must be read with the type that wrote
 * it.
 */
#include "framework/storage/local_prefs_helper.h"

#include "framework/util/utility.h"
#include "platform/settings_store.h"

namespace ZtFramework::LocalPrefsHelper {

using platform::Prefs;

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
void SetInt(std::string_view key, int value) { Prefs().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Prefs().SetFloat(key, value); }
void SetLong(std::string_view key, int64_t value) { SetString(key, std::to_string(value)); }
void SetString(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }

// Only a stored 1 reads as true; a stored 2 gives false, whatever the default.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
int GetInt(std::string_view key, int defaultValue) { return Prefs().GetInt(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Prefs().GetFloat(key, defaultValue); }
// The default goes to the parser, not to the lookup, so a missing key reaches ToLong as an empty
// text.
int64_t GetLong(std::string_view key, int64_t defaultValue) { return Utility::ToLong(GetString(key), defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs().GetString(key, defaultValue);
}

}  // namespace ZtFramework::LocalPrefsHelper
