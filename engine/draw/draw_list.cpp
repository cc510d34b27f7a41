/*
 * Builds the frame's triangles and batches them as they arrive. A painter turns a node's corners
 * into screen vertices, and the list finds each quad a batch through a coarse grid that remembers
 * the last batch drawn in each cell. Batches lie in `indices` in drawing order without gaps, which
 * each insertion must preserve.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

// The factor just under 256 gives the 256 levels nearly equal shares, yet 1 still lands on 255.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.999f); }

}  // namespace

void DrawList::AddQuad(const Material& material, const Rect& clip, const std::array<Vertex, 4>& corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  // Only the bounds are cut to the clip; the vertices keep their full positions, and the batch
  // carries the clip.
  bounds = bounds.Intersect(clip);
  if (bounds.IsEmpty()) return;

  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  const std::array triangles{first, first + 1, first + 2, first, first + 2, first + 3};
  // Must come before the indices are inserted, since a new batch starts at the current end of
  // `indices`.
  const std::size_t index = ClaimBatch(material, clip, bounds);
  Batch& batch = batches[index];
  indices.insert(indices.begin() + batch.firstIndex + batch.indexCount, triangles.begin(), triangles.end());
  batch.indexCount += triangles.size();
  // The six indices may have gone into the middle, so every later batch starts six further on.
  for (Batch& later : std::span(batches).subspan(index + 1)) later.firstIndex += triangles.size();
}

std::size_t DrawList::ClaimBatch(const Material& material, const Rect& clip, const Rect& bounds) {
  const auto cellOf = [](Vec2 point) {
    // The clamp keeps the far edges inside the grid: x = 720 gives column 36, but the last is 35.
    return glm::clamp(glm::ivec2(point) / kCellSize, {0, 0}, {kColumns - 1, kRows - 1});
  };
  const glm::ivec2 from = cellOf(bounds.min);
  const glm::ivec2 to = cellOf(bounds.max);

  // Starts from the highest batch in the touched cells. Quads that share a cell without touching
  // count as overlapping, which may cost a batch but never the order. An unused cell holds 0,
  // which allows any batch.
  std::uint16_t index = 0;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) index = std::max(index, topBatch_[y][x]);
  }
  while (index < batches.size() && (batches[index].material != material || batches[index].clip != clip)) ++index;
  if (index == batches.size()) batches.push_back({material, clip, static_cast<int>(indices.size())});
  // The index is at least what these cells held, so their values never fall within a frame.
  for (int y = from.y; y <= to.y; ++y) std::fill(&topBatch_[y][from.x], &topBatch_[y][to.x] + 1, index);
  return index;
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  // The old entries would point at batches that are gone.
  topBatch_ = {};
}

void Painter::Quad(const Material& material, const std::array<Corner, 4>& corners) {
  std::array<Vertex, 4> vertices;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Color& color = corners[i].color;
    // Group alpha scales only the alpha channel, because colours here have straight alpha.
    vertices[i] = {toScreen_.Apply(corners[i].position),
                   {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha_)},
                   corners[i].uv};
  }
  list_.AddQuad(material, clip_, vertices);
}

void Painter::Quad(const Material& material, const Rect& rect, const Rect& uv, const Color& color) {
  Quad(material, {{{rect.min, uv.min, color},
                   {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                   {rect.max, uv.max, color},
                   {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}});
}

}  // namespace engine
