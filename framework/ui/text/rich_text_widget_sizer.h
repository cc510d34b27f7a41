#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Sizes its node to its label's text, within bounds, when asked to.
class RichTextWidgetSizer : public Component {
 public:
  enum class Mode { None, Horizontal, Vertical, Both };

  Vec2 padding{0};
  Vec2 maxSize{1000, std::numeric_limits<float>::infinity()};
  Vec2 minSize{0};
  Mode controlAxes = Mode::Both;

  // Does nothing while text and size are those of the last call, unless `Refresh` came between.
  void UpdateRect();
  void Refresh() { forceRefresh_ = true; }

  void Describe(Fields& fields) override;

 protected:
  // An axis that is not controlled is held at its present size.
  virtual float MinX() const { return Bound(minSize, 0); }
  virtual float MaxX() const { return Bound(maxSize, 0); }
  virtual float MinY() const { return Bound(minSize, 1); }
  virtual float MaxY() const { return Bound(maxSize, 1); }

 private:
  bool Controls(int axis) const { return (static_cast<int>(controlAxes) >> axis & 1) != 0; }
  float Bound(Vec2 limit, int axis) const { return (Controls(axis) ? limit : GetNode().Size() - padding)[axis]; }

  bool forceRefresh_ = false;
  Vec2 lastSize_{0};
  std::optional<std::string> lastText_;
};

}  // namespace ZtFramework
