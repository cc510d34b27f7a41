#pragma once

#include "engine/tween/tweens.h"
#include "framework/prelude.h"

namespace ZtFramework::TransformExtend {

// A quick swell, dip and return to scale 1.
inline void DoScaleAnimation(Ref<Node> node) {
  Sequence(node)
      .Append(TweenScale(node, 1.2f, 0.2f))
      .Append(TweenScale(node, 0.8f, 0.1f))
      .Append(TweenScale(node, 1, 0.1f));
}

}  // namespace ZtFramework::TransformExtend
