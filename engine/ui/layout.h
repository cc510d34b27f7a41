#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Base of the components that size their node or place its children. They act in the layout phase, inner ones first,
// and only when a size or the set of active children has changed, so a tween may move a child in between.
class LayoutController : public Component {
 public:
  // Lays out `node` and everything below it now.
  static void Rebuild(Node& node);

 protected:
  void OnCreate() override;
  virtual void Arrange() = 0;
  // Everything that the arrangement depends on; it is redone when this differs.
  virtual void Measure(std::vector<float>& inputs) const;
  std::vector<Node*> ActiveChildren() const;

 private:
  friend class LayoutSystem;

  void Update();

  std::vector<float> inputs_;
  std::vector<float> newInputs_;
  std::vector<Node*> arranged_;
};

// Base of the layouts that place the active children inside the node's padded rectangle.
class LayoutGroup : public LayoutController {
 public:
  Edges padding;
  // Where the children gather when there is room to spare: (0, 0) is the lower left, (1, 1) the upper right.
  Vec2 align{0.5f};
  // Gives the node the width or height that its children need.
  bool fitWidth = false;
  bool fitHeight = false;

  void Describe(Fields& fields) override;

 protected:
  void Measure(std::vector<float>& inputs) const override;
  // Fits the node round a block of children and answers the rectangle inside the padding.
  Rect Fit(Vec2 blockSize);
  // The lower left corner of a block of this size, aligned in `area`.
  Vec2 Aligned(const Rect& area, Vec2 blockSize) const { return area.min + (area.Size() - blockSize) * align; }
  static void Place(Node& child, Vec2 lowerLeft);
};

// A row or a column of children, each at its own size.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;

  void Describe(Fields& fields) override;

 protected:
  explicit LinearLayout(int axis) : axis_(axis) {}
  void Measure(std::vector<float>& inputs) const override;
  void Arrange() override;

 private:
  int axis_;
};

// Left to right.
class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

// Top to bottom.
class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

// Children in cells of one size.
class GridLayout : public LayoutGroup {
 public:
  enum class StartCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

  Vec2 cellSize{100};
  Vec2 spacing{0};
  // Fixes the number of columns or else of rows; with both 0, as many as fit.
  int columns = 0;
  int rows = 0;
  StartCorner startCorner = StartCorner::UpperLeft;
  // Fills column by column.
  bool vertical = false;

  void Describe(Fields& fields) override;

 protected:
  void Measure(std::vector<float>& inputs) const override;
  void Arrange() override;
  // Whether an incomplete last line is aligned as a block of its own.
  virtual bool AlignsLastLine() const { return false; }

 private:
  int CellsPerLine(int count) const;
  Vec2 BlockSize(Vec2 cells) const { return cells * (cellSize + spacing) - spacing; }
};

// Gives its node the size that the node's graphic prefers, such as that of a text.
class SizeFitter : public LayoutController {
 public:
  bool fitWidth = false;
  bool fitHeight = false;

  void Describe(Fields& fields) override;

 protected:
  void Measure(std::vector<float>& inputs) const override;
  void Arrange() override { GetNode().SetSize(Wanted()); }

 private:
  Vec2 Wanted() const;
};

// The part of the screen that no notch or system bar covers, in screen points. Letterboxing leaves all of it.
inline Rect SafeArea() { return kScreenRect; }

}  // namespace engine
