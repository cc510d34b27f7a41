/*
 * Keeps slots and their deleters in order of adoption. Replacing an object destroys the old one
 * first and puts the new one last, so it then counts as the newest.
 */
#include "engine/core/singleton.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace engine::SingletonRegistry {
namespace {

struct Entry {
  void** slot;
  void (*destroy)(void*);
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// The slot stays filled during the destructor, which may still reach its own singleton.
void Destroy(std::vector<Entry>::iterator position) {
  // Copied because the erase invalidates `position`. The entry goes before the destructor runs,
  // which may itself change the list.
  const Entry entry = *position;
  Entries().erase(position);
  entry.destroy(*entry.slot);
  *entry.slot = nullptr;
}

}  // namespace

void Adopt(void** slot, void* object, void (*destroy)(void*)) {
  if (*slot) Destroy(std::ranges::find(Entries(), slot, &Entry::slot));
  *slot = object;
  Entries().push_back({slot, destroy});
}

// Looks at the list afresh each time, so a singleton made by a destructor is destroyed too.
void DestroyAll() {
  while (!Entries().empty()) Destroy(Entries().end() - 1);
}

void ThrowMissing(const std::type_info& type) { throw std::logic_error("no " + TypeName(type) + " is available"); }

}  // namespace engine::SingletonRegistry
