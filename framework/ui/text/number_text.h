#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace ZtFramework {

// A number behind a prefix in the label of its node. Until it is given one, it shows that of its template.
class NumberLabel : public Component {
 public:
  std::int64_t GetNumber() const { return number_; }
  void Describe(Fields& fields) override;

 protected:
  virtual std::string FormatAtStart() const = 0;
  void Show(std::int64_t number, std::string_view prefix, std::string_view digits);

 private:
  void OnFirstFrame() override;

  std::int64_t number_ = 0;
  std::string prefix_;
  bool shown_ = false;
};

// Groups the digits in thousands.
class NumberText : public NumberLabel {
 public:
  void SetNumber(std::int64_t number, std::string_view split = {}, std::string_view prefix = {});

 private:
  std::string FormatAtStart() const override { return std::to_string(GetNumber()); }
};

// Groups the digits with commas and may abbreviate to lakh, crore and billion.
class IndianNumberRtxText : public NumberLabel {
 public:
  void SetNumber(std::int64_t number, std::string_view prefix, bool abbreviate);
  void SetNumber(std::int64_t number, bool abbreviate) { SetNumber(number, {}, abbreviate); }

 private:
  std::string FormatAtStart() const override;
};

}  // namespace ZtFramework
