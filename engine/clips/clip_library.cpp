/*
 * Finds clip files by stem, parses one when it is first asked for and keeps the result in a
 * singleton. The list of files is taken once, at the library's first use. CheckClips parses the
 * files again and leaves the kept sets alone.
 */
#include "engine/clips/clip_library.h"

#include <fmt/format.h>

#include "engine/core/singleton.h"

namespace engine {
namespace {

ClipSet ReadClips(const std::filesystem::path& file) {
  return ParseClips(file.filename().string(), ReadFile(file).value_or(""));
}

struct ClipLibrary : Singleton<ClipLibrary> {
  std::vector<std::filesystem::path> files = ContentFiles::List("clips", ".xml");
  NameMap<ClipSet> sets;
};

}  // namespace

const ClipSet& LoadClips(std::string_view name) {
  ClipLibrary& library = ClipLibrary::Instance();
  if (const auto known = library.sets.find(name); known != library.sets.end()) return known->second;
  const auto file = std::ranges::find_if(library.files, [name](const auto& path) { return path.stem() == name; });
  if (file == library.files.end()) throw ContentError(fmt::format("there is no clip file \"{}\"", name));
  // The file is parsed before anything is inserted, so a faulty one leaves no entry and the next
  // call tries it again.
  return library.sets.emplace(name, ReadClips(*file)).first->second;
}

template <>
const ClipSet* ParseValue(std::string_view name) {
  return &LoadClips(name);
}

std::vector<std::string> CheckClips() {
  std::vector<std::string> problems;
  NameMap<int> uses;
  for (const auto& file : ClipLibrary::Instance().files) {
    // Comparing with 2 reports a shared stem once, even when three files have it.
    if (++uses[file.stem().string()] == 2) problems.push_back("two clip files are named " + file.filename().string());
    try {
      ReadClips(file);
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  }
  return problems;
}

}  // namespace engine
