#pragma once

#include "engine/draw/drawable.h"

namespace engine {

// Each layer draws above all of the one before: scenes and dialogs, then reward shows and the loading screen, then
// what must never be hidden.
enum class SortingLayer { Default, LoadingLayer, Overlay };

// Takes its node and all below it out of the tree's order and draws them at a sorting order of their own.
// It also frees them from the masks above.
class Canvas : public Drawable {
 public:
  Canvas() : Drawable(DrawRole::Canvas) {}

  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrides) { SetLook(overrideSorting_, overrides); }
  int SortingOrder() const { return order_; }
  // From -32768 to 32767; what has no canvas above it is at 0.
  void SetSortingOrder(int order) { SetLook(order_, order); }
  SortingLayer Layer() const { return layer_; }
  void SetLayer(SortingLayer layer) { SetLook(layer_, layer); }

  void Describe(Fields& fields) override;

 private:
  bool overrideSorting_ = true;
  int order_ = 0;
  SortingLayer layer_ = SortingLayer::Default;
};

// Fades its node and all below it, and can let the pointer through them.
class CanvasGroup : public Drawable {
 public:
  CanvasGroup() : Drawable(DrawRole::Group) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { SetLook(alpha_, alpha); }

  // When off, nothing in the group catches the pointer.
  bool blocksRaycasts = true;
  // When off, the group's buttons still catch the pointer but do nothing.
  bool interactable = true;

  void Describe(Fields& fields) override;

 private:
  float alpha_ = 1;
};

// Clips its node and all below it, picture and pointer alike, to the node's rectangle on the screen.
class RectMask : public Drawable {
 public:
  RectMask() : Drawable(DrawRole::Mask) {}
};

}  // namespace engine
