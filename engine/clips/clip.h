#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/tween/ease.h"

namespace engine {

using ClipValue = std::variant<float, bool, Color, const Sprite*>;

// Something about a node that a track can change.
struct ClipProperty {
  // How a key relates to the node's rest pose.
  enum class Mode { Offset, Factor, Absolute };

  std::string_view name;
  Mode mode;
  ClipValue (*parse)(std::string_view);
  ClipValue (*get)(Node&);
  void (*set)(Node&, const ClipValue&);

  // Throws a ContentError for an unknown name.
  static const ClipProperty& Named(std::string_view name);
};

struct ClipTrack {
  struct Key {
    float time;
    ClipValue value;
    // Of the way from the key before. Switches and sprites simply change at their key.
    Ease ease;
  };

  ClipValue At(float time) const;

  // From the node that plays the clip.
  std::string path;
  // Skipped when there is no such node, so that figures with different parts can share a clip.
  bool optional = false;
  const ClipProperty* property = nullptr;
  std::vector<Key> keys;
};

struct Clip {
  struct Event {
    float time;
    std::string name;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  // The clip of the same file that follows this one.
  std::string next;
  std::vector<ClipTrack> tracks;
  // In order of time.
  std::vector<Event> events;
};

// The clips of one file.
using ClipSet = NameMap<Clip>;

}  // namespace engine
