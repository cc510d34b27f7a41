/*
 * Keeps the developer screens by name and remembers the one that this run asked for. Screens must
 * be added before Request looks one up.
 */
#include "game/app/dev_screens.h"

#include <fmt/format.h>

#include "platform/setup_error.h"

namespace ZtGame {

void DevScreens::Add(DevScreen screen) {
  DevScreen& slot = screens_[screen.Name];
  // Adding a name again overwrites its entry in place, which lets registration run twice.
  slot = std::move(screen);
}

std::vector<std::string> DevScreens::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : screens_) names.push_back(entry.first);
  return names;
}

void DevScreens::Request(std::string_view name) {
  const auto found = screens_.find(name);
  if (found == screens_.end())
    throw platform::SetupError(fmt::format("there is no screen \"{}\"; --screen list prints the names", name));
  requested_ = &found->second;
}

}  // namespace ZtGame
