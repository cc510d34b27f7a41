#include "game/online/difficulty_answer.h"

#include "framework/json/json.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/prelude.h"

namespace ZtGame {

ZT_RECORD(DifficultyAnswer, Diff, Ability, Level)

namespace {

constexpr char kAnswerKey[] = "key_ai_setdata";

}  // namespace

std::optional<DifficultyAnswer> DifficultyAnswer::Stored() {
  return TryFromJson<DifficultyAnswer>(LocalPrefsHelper::GetString(kAnswerKey, ""));
}

void DifficultyAnswer::Store(const std::string& json) {
  const auto answer = TryFromJson<DifficultyAnswer>(json);
  const auto stored = Stored();
  if (answer && (!stored || answer->Level >= stored->Level)) LocalPrefsHelper::SetString(kAnswerKey, json);
}

}  // namespace ZtGame
