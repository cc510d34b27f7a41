/*
 * Shows a prefixed number in a label. Both `SetNumber` methods format the digits and pass them to
 * `Show`, which writes the label and remembers the values.
 */
#include "framework/ui/text/number_text.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/util/utility.h"

// Has to be declared before `Describe` uses it for the 64-bit number.
template <>
struct engine::FieldTraits<std::int64_t> {
  static std::int64_t Parse(std::string_view text, Node&) { return ParseValue<int>(text); }
};

namespace ZtFramework {

void NumberLabel::Describe(Fields& fields) {
  fields("number", number_);
  fields("prefix", prefix_);
}

void NumberLabel::OnFirstFrame() {
  // A number set before the first frame wins over the template's.
  if (!shown_) Show(number_, prefix_, FormatAtStart());
}

void NumberLabel::Show(std::int64_t number, std::string_view prefix, std::string_view digits) {
  GetNode().Require<Text>().SetText(fmt::format("{}{}", prefix, digits));
  number_ = number;
  // `prefix` may be a view of `prefix_` itself, as on the first frame, so it is copied before the
  // assignment.
  prefix_ = std::string(prefix);
  shown_ = true;
}

void NumberText::SetNumber(std::int64_t number, std::string_view split, std::string_view prefix) {
  Show(number, prefix, Utility::NumberSystemFormat(number, split));
}

void IndianNumberRtxText::SetNumber(std::int64_t number, std::string_view prefix, bool abbreviate) {
  Show(number, prefix, Utility::IndianNumberFormat(number, abbreviate));
}

std::string IndianNumberRtxText::FormatAtStart() const { return Utility::IndianNumberFormat(GetNumber(), true); }

}  // namespace ZtFramework
