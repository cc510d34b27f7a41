#pragma once

#include "engine/core/log.h"
#include "engine/input/pointer_event.h"

namespace engine {

// `node` or the nearest above it that has an active `Handler`; null when there is none.
template <class Handler>
Node* FindHandlerNode(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsActive() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

// Hands an event straight to the active handlers on `node`, which may be null.
template <class Handler>
void Deliver(Node* node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
  // By index: a handler may add components.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActive()) Guarded(node->Name(), [&] { (handler->*callback)(event); });
  }
}

}  // namespace engine
