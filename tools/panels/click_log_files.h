#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/record.h"

// Files of click logs, one JSON text a line, as the AI service keeps them.
namespace ZtGame {

// The lines of all files in and below the folder, in the order of their paths; none when it is missing.
std::vector<std::string> ReadClickLogs(const std::filesystem::path& folder);

// Chooses logs by searching their text. A result or a user id also matches longer numbers that start with it.
struct ClickLogFilter {
  std::optional<int> level;
  std::optional<int> result;
  std::optional<int> userId;
  // 0 keeps the logs without props, 1 those with props, and any other number all.
  std::optional<int> useProp;

  bool Keeps(std::string_view line) const;
};

// The AI service's other records as plain values: a level's taps, and its board snapshots.

struct SelectLevelInfo {
  int level = 0;
  float diff = 0;
  int maxCard = 0;
  std::vector<int> click;
};
ZT_RECORD(SelectLevelInfo, level, diff, maxCard, click)

struct IntArray {
  std::vector<int> Array;
};
ZT_RECORD(IntArray, Array)

struct UserBehavior {
  std::map<int, IntArray> Gra;
  std::map<int, int> Cat;
  std::vector<int> Ava;
  std::vector<int> Sta;
  bool Done = false;
  int Reward = 0;
  bool Finish = false;
  int A = 0;
};
ZT_RECORD(UserBehavior, Gra, Cat, Ava, Sta, Done, Reward, Finish, A)

struct UserBehaviorAll {
  std::vector<UserBehavior> UserBh;
  int Level = 0;
  float Diff = 0;
  int MaxCard = 0;
};
ZT_RECORD(UserBehaviorAll, UserBh, Level, Diff, MaxCard)

}  // namespace ZtGame
