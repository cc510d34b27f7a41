#include "engine/draw/draw_list.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

void Painter::Quad(const Material& material, const std::array<Corner, 4>& corners) {
  std::array<Vertex, 4> vertices;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Color& color = corners[i].color;
    vertices[i] = {toScreen_.Apply(corners[i].position),
                   {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha_)},
                   corners[i].uv};
  }
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  if (bounds.Intersect(clip_).IsEmpty()) return;

  auto& batches = list_.batches;
  if (batches.empty() || batches.back().material != material || batches.back().clip != clip_) {
    batches.push_back({material, clip_, static_cast<int>(list_.indices.size())});
  }
  const int first = static_cast<int>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.end());
  const std::array indices{first, first + 1, first + 2, first, first + 2, first + 3};
  list_.indices.insert(list_.indices.end(), indices.begin(), indices.end());
  batches.back().indexCount += indices.size();
}

void Painter::Quad(const Material& material, const Rect& rect, const Rect& uv, const Color& color) {
  Quad(material, {{{rect.min, uv.min, color},
                   {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                   {rect.max, uv.max, color},
                   {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}});
}

}  // namespace engine
