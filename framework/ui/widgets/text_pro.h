#pragma once

#include "engine/scene/fields.h"
#include "framework/ui/text/rich_text_widget_extend.h"

namespace ZtFramework {

// A label that binds itself to its key in its first frame, over whatever it was given before.
// A plain label's `key` is bound as the template loads, which serves most uses better.
class TextPro : public Text {
 public:
  bool UseLocalization = false;
  std::string Key;

  void UpdateText() {
    if (UseLocalization) BindLocal(this, Key);
  }

  void Describe(Fields& fields) override {
    Text::Describe(fields);
    fields("useLocalization", UseLocalization);
    fields("localKey", Key);
  }

 private:
  void OnFirstFrame() override { UpdateText(); }
};

}  // namespace ZtFramework
