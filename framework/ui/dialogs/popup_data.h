#pragma once

#include <any>
#include <stdexcept>
#include <type_traits>

#include "engine/core/type_name.h"
#include "framework/prelude.h"

namespace ZtFramework {

// A higher grade draws above every dialog of a lower one.
enum class PopupGrade { One = 1, Two = 2, Three = 3 };

// Any one record, or none. Records are plain structs and need no base class.
template <class Purpose>
class AnyRecord {
 public:
  AnyRecord() = default;
  template <class Record>
    requires(std::is_class_v<Record> && !std::is_same_v<Record, AnyRecord>)
  AnyRecord(Record record) : record_(std::move(record)) {}

  explicit operator bool() const { return record_.has_value(); }

  // Null when it holds something else.
  template <class Record>
  const Record* Find() const {
    return std::any_cast<Record>(&record_);
  }
  // Throws when it holds something else.
  template <class Record>
  const Record& As() const {
    if (const Record* record = Find<Record>()) return *record;
    throw std::invalid_argument("expected a " + TypeName(typeid(Record)) + ", got " + TypeName(record_.type()));
  }

 private:
  std::any record_;
};

// What a caller hands to a dialog. A record that both go on changing travels as a `std::shared_ptr`.
using IPopupData = AnyRecord<struct ForDialog>;
// What an awaited dialog hands back.
using IDialogResult = AnyRecord<struct FromDialog>;

}  // namespace ZtFramework
