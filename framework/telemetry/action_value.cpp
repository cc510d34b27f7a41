/*
 * Turns numbers, integer lists and JSON records into log text, with semicolons for commas in the
 * latter two: {1, 2, 3} becomes "[1;2;3]" and an empty list "[]".
 */
#include "framework/telemetry/action_value.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZtFramework {

// Floats have their own overload because widening to double first would turn 0.1f into a long text
// instead of "0.1".
ActionValue::ActionValue(float number) : text_(fmt::to_string(number)) {}

ActionValue::ActionValue(double number) : text_(fmt::to_string(number)) {}

ActionValue::ActionValue(const std::vector<int>& list)
    : ActionValue(FromJson(fmt::format("[{}]", fmt::join(list, ",")))) {}

ActionValue ActionValue::FromJson(std::string json) {
  std::ranges::replace(json, ',', ';');
  return json;
}

}  // namespace ZtFramework
