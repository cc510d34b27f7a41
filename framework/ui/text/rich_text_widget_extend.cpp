/*
 * Looks up each parameter with `Localize`, in the given order, and passes the resulting texts to
 * `BindLocal` as the entry's arguments.
 */
#include "framework/ui/text/rich_text_widget_extend.h"

namespace ZtFramework {

void RichTextWidgetExtend::BindLocalWithLocalParam(Ref<Text> label, std::string_view key,
                                                   const std::vector<std::string>& paramStrs) {
  TextArguments arguments;
  for (const std::string& param : paramStrs) arguments.emplace_back(Localize(param));
  BindLocal(std::move(label), key, arguments);
}

}  // namespace ZtFramework
