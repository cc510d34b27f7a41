#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Fills labels. All of them are drawn in the one shared font and keep their style, so no binding switches either.
inline namespace RichTextWidgetExtend {

// Shows an entry of the string table: `BindLocal(label, "level_num", {27})`.
inline void BindLocal(Ref<Text> label, std::string_view key, const TextArguments& param = {}) {
  label->SetKey(key, param);
}
// The same with arguments that are keys themselves.
void BindLocalWithLocalParam(Ref<Text> label, std::string_view key, const std::vector<std::string>& paramStrs);
inline void SetLocalWithString(Ref<Text> label, std::string_view content) { label->SetText(content); }

}  // namespace RichTextWidgetExtend
}  // namespace ZtFramework
