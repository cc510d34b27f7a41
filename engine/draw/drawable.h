#pragma once

#include "engine/scene/node.h"

namespace engine {

// Base of the components that take part in drawing.
class Drawable : public Component {
 protected:
  explicit Drawable(DrawRole role) { role_ = role; }

  // Sets a field that changes the picture; answers whether the value is new.
  template <class T>
  bool SetLook(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    GetNode().MarkChanged();
    return true;
  }
};

}  // namespace engine
