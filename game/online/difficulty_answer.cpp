/*
 * Keeps one AI answer in the local preferences as JSON text, parsed afresh on each read and
 * replaced only by a readable answer that is not for an earlier level.
 */
#include "game/online/difficulty_answer.h"

#include "framework/json/json.h"
#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/prelude.h"

namespace ZtGame {

ZT_RECORD(DifficultyAnswer, Diff, Ability, Level)

std::optional<DifficultyAnswer> DifficultyAnswer::Stored() {
  return TryFromJson<DifficultyAnswer>(LocalPrefsHelper::GetString(LocalPrefKeys::KEY_AI_SETDATA, ""));
}

void DifficultyAnswer::Store(const std::string& json) {
  const auto answer = TryFromJson<DifficultyAnswer>(json);
  const auto stored = Stored();
  // With level 12 stored, an answer for 12 or 13 replaces it and one for 11 is dropped.
  if (answer && (!stored || answer->Level >= stored->Level))
    LocalPrefsHelper::SetString(LocalPrefKeys::KEY_AI_SETDATA, json);
}

}  // namespace ZtGame
