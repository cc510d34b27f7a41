/*
 * Turns a sprite, or a plain colour, into quads for the painter. Draw takes the rectangle from
 * DrawnRect; a partial radial fill becomes a fan of triangles, and any other fill becomes a crop
 * rectangle. The picture is then one quad, or up to nine when the sprite has a border, each cut to
 * that crop. Texture coordinates are cut along with positions, so a partly filled image is cut off
 * and not squeezed.
 */
#include "engine/draw/image.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Texture rows count from the top while local y grows upward, so the lower left corner has v = 1.
constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

// The four cuts along one axis, as positions and as texture coordinates.
struct Cuts {
  std::array<float, 4> position;
  std::array<float, 4> uv;
};

// Borders shrink together on both axes when the rectangle is too small for them, so that corners stay round.
float BorderScale(const Sprite& sprite, Vec2 size) {
  const Vec2 total = sprite.border.Total();
  // Borders of 20 and 20 in a width of 30 give 0.75, so each is drawn 15 wide. The 1 keeps borders
  // from growing in a large rectangle.
  return std::min({1.0f, total.x > 0 ? size.x / total.x : 1, total.y > 0 ? size.y / total.y : 1});
}

Cuts Slice(const Sprite& sprite, const Rect& rect, int axis) {
  const float low = axis == 0 ? sprite.border.left : sprite.border.bottom;
  const float high = axis == 0 ? sprite.border.right : sprite.border.top;
  const float scale = BorderScale(sprite, rect.Size());
  // Negative on the y axis, where v falls as y rises; the same sums therefore serve both axes.
  // Only the positions use `scale`: a shrunken corner still shows its whole part of the texture.
  const float uvPerUnit = sprite.uv.Size()[axis] / sprite.size[axis];
  const auto& uv = sprite.uv;
  return {{rect.min[axis], rect.min[axis] + low * scale, rect.max[axis] - high * scale, rect.max[axis]},
          {uv.min[axis], uv.min[axis] + low * uvPerUnit, uv.max[axis] - high * uvPerUnit, uv.max[axis]}};
}

Vec2 UvAt(Vec2 point, const Rect& rect, const Rect& uv) {
  return uv.min + uv.Size() * (point - rect.min) / rect.Size();
}

void DrawCropped(Painter& painter, const Material& material, const Rect& rect, const Rect& uv, const Rect& crop,
                 const Color& color) {
  const Rect shown = rect.Intersect(crop);
  if (shown.IsEmpty()) return;
  // Coordinates are measured against the whole `rect`, not the shown part: a crop to the left half
  // ends at the u halfway across.
  painter.Quad(material, shown, {UvAt(shown.min, rect, uv), UvAt(shown.max, rect, uv)}, color);
}

}  // namespace

template <>
const Sprite* ParseValue(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite && !name.empty()) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
  return sprite;
}

void Image::SetSprite(std::string_view name) {
  if (const Sprite* sprite = FindSprite(name)) return SetSprite(sprite);
  Log::Error("{}: there is no sprite \"{}\"", GetNode().Path(), name);
}

void Image::SetNativeSize() {
  if (sprite_) GetNode().SetSize(sprite_->size);
}

Vec2 Image::PreferredSize(float) const { return sprite_ ? sprite_->size : GetNode().Size(); }

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!keepAspect_ || !sprite_) return rect;
  // The smaller ratio fits both axes: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2
  // and 4, and is drawn 200 by 100. The pivot stays at the local origin.
  const Vec2 ratio = rect.Size() / sprite_->size;
  const Vec2 size = sprite_->size * std::min(ratio.x, ratio.y);
  return {-size * GetNode().Pivot(), size * (1.0f - GetNode().Pivot())};
}

Rect Image::FilledPart(const Rect& rect) const {
  Rect part = rect;
  // With a fill of 0.25, a width of 200 leaves 150 empty, taken off the side opposite the one it
  // grows from. Radial matches no case below and keeps the whole rectangle.
  const Vec2 empty = rect.Size() * (1 - fill_);
  if (fillFrom_ == FillFrom::Left) part.max.x -= empty.x;
  if (fillFrom_ == FillFrom::Right) part.min.x += empty.x;
  if (fillFrom_ == FillFrom::Bottom) part.max.y -= empty.y;
  if (fillFrom_ == FillFrom::Top) part.min.y += empty.y;
  return part;
}

void Image::Draw(Painter& painter) {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty()) return;
  // A partial radial fill ignores the border; at a fill of 1 the image takes the usual path and is
  // sliced again.
  if (fillFrom_ == FillFrom::Radial && fill_ < 1) return DrawRadial(painter, rect);
  const Rect crop = FilledPart(rect);
  if (!sprite_ || sprite_->border == Edges{}) {
    return DrawCropped(painter, GetMaterial(), rect, sprite_ ? sprite_->uv : kWholeTexture, crop, GetColor());
  }
  const Cuts x = Slice(*sprite_, rect, 0);
  const Cuts y = Slice(*sprite_, rect, 1);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
      const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
      DrawCropped(painter, GetMaterial(), cell, uv, crop, GetColor());
    }
  }
}

// A fan of one triangle for each eighth of a turn, whose outer corners lie on the rectangle's edge.
void Image::DrawRadial(Painter& painter, const Rect& rect) const {
  constexpr float kEighth = 0.125f;
  const auto corner = [&](Vec2 point) {
    return Corner{point, UvAt(point, rect, sprite_ ? sprite_->uv : kWholeTexture), GetColor()};
  };
  const auto onEdge = [&](float turn) {
    const float radians = turn * 360 * kRadiansPerDegree;
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    // Dividing by the larger component moves the direction from the circle out to a square. At
    // 0.125 of a turn both components are equal and become 1, the upper right corner; steps of an
    // eighth thus meet every corner exactly.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return corner(rect.Center() + direction / reach * rect.Size() * 0.5f);
  };
  // A fill of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3. A fill of 0 gives none.
  // The last corner is passed twice to make a triangle of a quad.
  for (int step = 0; step * kEighth < fill_; ++step) {
    const Corner end = onEdge(std::min(fill_, (step + 1) * kEighth));
    painter.Quad(GetMaterial(), {corner(rect.Center()), onEdge(step * kEighth), end, end});
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite_);
  fields("fill", fill_);
  fields.Choice("fillFrom", fillFrom_, "left right bottom top radial");
  fields.Choice("blend", blend_, "normal additive");
  fields("keepAspect", keepAspect_);
  fields("grey", grey_);
}

}  // namespace engine
