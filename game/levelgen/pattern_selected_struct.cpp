/*
 * Builds a pick of faces under colour, theme and exclusion limits. A theme must be named first,
 * and `CanPut` is to be asked before each `Put`, which does not check the limits itself. A face is
 * listed by pick, by colour and by theme, and `Put` and `Delete` change these lists together, so
 * both need the same colour and theme for a face.
 */
#include "game/levelgen/pattern_selected_struct.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace ZtGame {
namespace {

constexpr char kAnotherTheme[] = "another";

void AddOnce(std::vector<int>& faces, int id) {
  if (std::ranges::count(faces, id) == 0) faces.push_back(id);
}

// Lets `change` alter the face list of the theme, and keeps that list's count up to date.
template <class Change>
void ChangeTheme(PatternSelectedStruct& pick, const std::string& theme, Change change) {
  // Naming a theme opens exactly two lists; without them there is nothing to change and the counts
  // stay as they are.
  if (pick.ThemeSceneDictionary.size() != 2) return;
  const bool isCurrent = theme == pick.CurrentThemeName();
  std::vector<int>& faces = pick.ThemeSceneDictionary[isCurrent ? theme : kAnotherTheme];
  change(faces);
  (isCurrent ? pick.CurrentThemeCount : pick.AnotherThemeCount) = static_cast<int>(faces.size());
}

}  // namespace

void PatternSelectedStruct::SetCurrentThemeName(const std::string& name) {
  _currentThemeName = name;
  // A theme called "another" fails too, since the second insertion finds the name taken.
  if (!ThemeSceneDictionary.try_emplace(name).second || !ThemeSceneDictionary.try_emplace(kAnotherTheme).second) {
    throw std::logic_error("a face pick has one theme");
  }
}

bool PatternSelectedStruct::IsMutuallyExclusive(int id) const {
  // Pairs are tested both ways round, so "3_7" also bars 3 once 7 is picked.
  const auto isListed = [&](int a, int b) { return std::ranges::count(ExclusiveIds, fmt::format("{}_{}", a, b)) > 0; };
  return std::ranges::any_of(Patterns, [&](int picked) { return isListed(picked, id) || isListed(id, picked); });
}

bool PatternSelectedStruct::CanPut(int id, const std::string& colour) const {
  if (std::ranges::count(Patterns, id) > 0 || IsMutuallyExclusive(id)) return false;
  const auto faces = ColorDictionary.find(colour);
  if (faces == ColorDictionary.end()) return true;
  // With the defaults a colour takes two faces, and `ColorMax` is compared with the number of full
  // colours, not of those begun.
  const auto isFull = [&](const auto& entry) { return std::ssize(entry.second) >= PatterCountInOneColor; };
  return !isFull(*faces) && std::ranges::count_if(ColorDictionary, isFull) < ColorMax;
}

void PatternSelectedStruct::Put(int id, const std::string& colour, const std::string& theme) {
  if (_currentThemeName.empty()) return;
  Patterns.push_back(id);
  AddOnce(ColorDictionary[colour], id);
  ChangeTheme(*this, theme, [&](std::vector<int>& faces) { AddOnce(faces, id); });
}

void PatternSelectedStruct::Delete(int id, const std::string& colour, const std::string& theme) {
  std::erase(Patterns, id);
  std::erase(ColorDictionary[colour], id);
  // The lookup creates a missing entry, and this removes it again, just as it does one that was
  // emptied.
  if (ColorDictionary[colour].empty()) ColorDictionary.erase(colour);
  ChangeTheme(*this, theme, [&](std::vector<int>& faces) { std::erase(faces, id); });
}

std::string PatternSelectedStruct::ToString() const {
  return fmt::format(
      "LevelId: {}, PartId: {}\nPatterns: {} of {}\nColors: {} (at most {} of {} faces)\n"
      "Theme: {} ({} faces, {} others): {}\nExclusiveIds: {}",
      LevelId, PartId, Patterns, NeedPatternCount, ColorDictionary, ColorMax, PatterCountInOneColor, _currentThemeName,
      CurrentThemeCount, AnotherThemeCount, ThemeSceneDictionary, ExclusiveIds);
}

}  // namespace ZtGame
