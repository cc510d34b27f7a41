#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Takes the whole unsafe height of the screen off the top of its node, once.
class ZtSafeArea : public Component {
  void OnFirstFrame() override {
    GetNode().SetOffsets(GetNode().OffsetMin(), {0, SafeArea().Size().y - kDesignSize.y});
  }
};

// A grid whose incomplete last line is aligned on its own: a centred grid centres its last row.
class CustomGridLayoutGroup : public GridLayout {
  bool AlignsLastLine() const override { return true; }
};

class CustomToggle : public Toggle {};

}  // namespace ZtFramework
