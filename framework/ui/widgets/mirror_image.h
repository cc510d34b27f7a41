#pragma once

#include "engine/draw/image.h"
#include "framework/prelude.h"

namespace ZtFramework {

// An image whose sprite is the left half, the lower half or the lower left quarter of the picture; the rest is
// drawn mirrored. It draws nothing while partly filled.
class MirrorImage : public Image {
 public:
  enum class MirrorType { Horizontal, Vertical, Quarter };

  MirrorType mirrorType() const { return mirrorType_; }
  void SetMirrorType(MirrorType type) { SetLook(mirrorType_, type); }

  // The size of the whole picture.
  void SetNativeSize() override;

  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  // Where an axis is cut into three cells, on the node and in the texture.
  struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
  };

  bool Mirrors(int axis) const { return mirrorType_ == MirrorType::Quarter || static_cast<int>(mirrorType_) == axis; }
  Cuts SimpleCuts(int axis) const;
  Cuts SlicedCuts(int axis) const;

  MirrorType mirrorType_ = MirrorType::Horizontal;
};

}  // namespace ZtFramework
