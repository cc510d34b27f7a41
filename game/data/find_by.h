#pragma once

#include <functional>
#include <iterator>

namespace ZtGame {

// The first element whose `field`, a member or a getter, equals `value`; null when there is none.
template <class List, class Field, class Value>
auto FindBy(List&& list, Field field, const Value& value) -> decltype(&*std::begin(list)) {
  for (auto& element : list) {
    if (std::invoke(field, element) == value) return &element;
  }
  return nullptr;
}

}  // namespace ZtGame
