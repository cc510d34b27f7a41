#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Vertex {
  /// A screen point: design units from the bottom left.
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

enum class Blend : std::uint8_t { Normal, Additive };

/// What must be equal for triangles to share a draw call.
struct Material {
  /// Null draws plain colour.
  Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  /// Draws the texture without its colours.
  bool grey = false;

  bool operator==(const Material&) const = default;
};

struct Batch {
  Material material;
  Rect clip;
  int firstIndex = 0;
  int indexCount = 0;
};

/// One frame's triangles in drawing order. It keeps its memory from frame to frame.
struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

/// A corner of a shape, in the space of the node that draws it.
struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// Adds one graphic's shapes to a draw list, under its node's transform, group alpha and mask.
class Painter {
 public:
  Painter(DrawList& list, const Affine& toScreen, float alpha, const Rect& clip)
      : list_(list), toScreen_(toScreen), alpha_(alpha), clip_(clip) {}

  /// Corners in order round the edge. A quad wholly outside the mask is dropped.
  void Quad(const Material& material, const std::array<Corner, 4>& corners);
  void Quad(const Material& material, const Rect& rect, const Rect& uv, const Color& color);

  const Affine& ToScreen() const { return toScreen_; }

 private:
  DrawList& list_;
  Affine toScreen_;
  float alpha_;
  Rect clip_;
};

}  // namespace engine
