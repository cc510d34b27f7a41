#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/json/record.h"

namespace ZtGame {

// One pick of faces for a level, with the means to build one face by face under limits on colours and themes.
struct PatternSelectedStruct {
  // Also opens the theme's face list and that of all other themes. Throws `std::logic_error` when either exists.
  void SetCurrentThemeName(const std::string& name);
  const std::string& CurrentThemeName() const { return _currentThemeName; }

  // Whether `ExclusiveIds` forbids the face beside one that is picked.
  bool IsMutuallyExclusive(int id) const;
  bool CanPut(int id, const std::string& colour) const;
  // Does nothing until a theme is named.
  void Put(int id, const std::string& colour, const std::string& theme);
  void Delete(int id, const std::string& colour, const std::string& theme);
  std::string ToString() const;

  std::vector<int> Patterns;
  std::map<std::string, std::vector<int>> ColorDictionary;
  std::map<std::string, std::vector<int>> ThemeSceneDictionary;
  int LevelId = 0;
  int PartId = 0;
  int CurrentThemeCount = 0;
  int AnotherThemeCount = 0;
  int NeedPatternCount = 0;
  int ColorMax = 10;
  int PatterCountInOneColor = 2;
  // Pairs of faces, written as "3_7".
  std::vector<std::string> ExclusiveIds;
  std::string _currentThemeName;
};
ZT_RECORD(PatternSelectedStruct, Patterns, ColorDictionary, ThemeSceneDictionary, LevelId, PartId, CurrentThemeCount,
          AnotherThemeCount, NeedPatternCount, ColorMax, PatterCountInOneColor, ExclusiveIds, _currentThemeName)

}  // namespace ZtGame
