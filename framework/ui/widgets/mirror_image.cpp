/*
 * Draws a sprite and its mirror image as a grid of up to three by three quads. Draw takes the cuts
 * of each axis from SlicedCuts if the sprite has a border and from SimpleCuts if not, then pairs
 * node positions with texture coordinates. Where the coordinates run backwards, the quad comes out
 * mirrored.
 */
#include "framework/ui/widgets/mirror_image.h"

#include "engine/scene/fields.h"

namespace ZtFramework {

void MirrorImage::SetNativeSize() {
  if (!GetSprite()) return;
  Node& node = GetNode();
  node.SetAnchors(node.GetPlacement().anchorMin, node.GetPlacement().anchorMin);
  // A mirrored axis counts twice: a 100 by 50 sprite gives 200 by 100 as Quarter and 200 by 50 as
  // Horizontal.
  node.SetSize(GetSprite()->size * Vec2{Mirrors(0) ? 2 : 1, Mirrors(1) ? 2 : 1});
}

// On a mirrored axis from 0 to 200 the positions are 0, 100, 100, 200, so the middle cell is empty
// and the last one runs back through the texture. Without mirroring the split lies at the far edge
// and only the first cell has any width.
MirrorImage::Cuts MirrorImage::SimpleCuts(int axis) const {
  const Rect rect = DrawnRect();
  const Rect& uv = GetSprite()->uv;
  const float split = Mirrors(axis) ? rect.Center()[axis] : rect.max[axis];
  return {{rect.min[axis], split, split, rect.max[axis]}, {uv.min[axis], uv.max[axis], uv.max[axis], uv.min[axis]}};
}

// On both axes the far border is drawn as wide as the near one.
MirrorImage::Cuts MirrorImage::SlicedCuts(int axis) const {
  const Sprite& sprite = *GetSprite();
  const Rect rect = GetNode().LocalRect();
  const float near = axis == 0 ? sprite.border.left : sprite.border.bottom;
  const float far = Mirrors(axis) ? near : sprite.border.Total()[axis] - near;
  const float room = rect.Size()[axis];
  // Borders that do not fit are scaled down: two mirrored borders of 30 in a room of 40 become 20
  // each and meet in the middle.
  const float width = near + far > room ? near * room / (near + far) : near;
  const float uvPerUnit = sprite.uv.Size()[axis] / sprite.size[axis];
  const float outer = sprite.uv.min[axis];
  const float inner = outer + near * uvPerUnit;
  Cuts cuts{{rect.min[axis], rect.min[axis] + width, rect.max[axis] - width, rect.max[axis]},
            {outer, inner, sprite.uv.max[axis] - far * uvPerUnit, sprite.uv.max[axis]}};
  // The middle cell samples the single line at the border's inner edge and stretches it, and the
  // last cell shows the near border reversed.
  if (Mirrors(axis)) cuts.uv = {outer, inner, inner, outer};
  return cuts;
}

void MirrorImage::Draw(Painter& painter) {
  if (!GetSprite()) return Image::Draw(painter);
  if (FillAmount() < 1) return;
  const bool sliced = GetSprite()->border != Edges{};
  const Cuts x = sliced ? SlicedCuts(0) : SimpleCuts(0);
  const Cuts y = sliced ? SlicedCuts(1) : SimpleCuts(1);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Rect cell{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
      const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
      if (!cell.IsEmpty()) painter.Quad(GetMaterial(), cell, uv, GetColor());
    }
  }
}

void MirrorImage::Describe(Fields& fields) {
  Image::Describe(fields);
  fields.Choice("mirrorType", mirrorType_, "Horizontal Vertical Quarter");
}

}  // namespace ZtFramework
