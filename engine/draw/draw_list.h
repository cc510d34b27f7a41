#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Vertex {
  // A screen point: design units from the bottom left.
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

enum class Blend : std::uint8_t { Normal, Additive };

// What must be equal for triangles to share a draw call.
struct Material {
  // Null draws plain colour.
  Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  // Draws the texture without its colours.
  bool grey = false;

  bool operator==(const Material&) const = default;
};

struct Batch {
  Material material;
  Rect clip;
  int firstIndex = 0;
  int indexCount = 0;
};

// One frame's triangles in as few batches as will give the same picture. It keeps its memory from frame to frame.
class DrawList {
 public:
  // Adds a quad above all that it overlaps; one wholly outside `clip` is dropped. It joins an earlier batch of its
  // material when nothing drawn after that batch lies under it, so a row of labelled buttons takes two batches.
  void AddQuad(const Material& material, const Rect& clip, const std::array<Vertex, 4>& corners);
  void Clear();

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

 private:
  static constexpr int kCellSize = 20;
  static constexpr int kColumns = static_cast<int>(kDesignSize.x) / kCellSize;
  static constexpr int kRows = static_cast<int>(kDesignSize.y) / kCellSize;

  // The index of the batch for a quad within `bounds`, made if need be.
  std::size_t ClaimBatch(const Material& material, const Rect& clip, const Rect& bounds);

  // The last batch that draws into each cell of the screen.
  std::array<std::array<std::uint16_t, kColumns>, kRows> topBatch_{};
};

// A corner of a shape, in the space of the node that draws it.
struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Adds one graphic's shapes to a draw list, under its node's transform, group alpha and mask.
class Painter {
 public:
  Painter(DrawList& list, const Affine& toScreen, float alpha, const Rect& clip)
      : list_(list), toScreen_(toScreen), alpha_(alpha), clip_(clip) {}

  // Corners in order round the edge. A quad wholly outside the mask is dropped.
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
