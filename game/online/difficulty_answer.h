#pragma once

#include <optional>
#include <string>

namespace ZtGame {

// The AI service's estimate of the player, which the settings store keeps as the text that it came in.
struct DifficultyAnswer {
  float Diff = 0;
  float Ability = 0;
  int Level = 0;

  // Nothing when none is stored or the stored text is unreadable.
  static std::optional<DifficultyAnswer> Stored();

  // Ignores a text that is unreadable or is for an earlier level than the stored answer.
  static void Store(const std::string& json);
};

}  // namespace ZtGame
