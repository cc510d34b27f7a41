#pragma once

#include <map>
#include <optional>

#include "engine/text/text.h"
#include "game/data/config/fill_config.h"
#include "tools/panels/curve_line_list.h"

namespace ZtGame {

class GameWindow;

// Shows the curve row behind the running level, and rebuilds the board from another map and line.
class CurveLineInfoDialog : public Component {
 public:
  void OnSelectMap(const std::string& fillId);
  void OnSelectLine(int lineId);
  // Also stores the chosen level in the player's save.
  void OnCreateGameLevel();

  Ref<GameWindow> gameWindow;

 private:
  static constexpr int kNone = -1;

  void OnFirstFrame() override;
  // Empty for a level without a row or without a curve row.
  std::string DescribeCurrentLevel() const;
  const CurveLineInfoConfig* FindLine(int fillId, int lineId) const;

  Ref<Text> debugInfoText;
  std::map<int, std::vector<CurveLineInfoConfig>> fillIdToLineDict;
  CurveLineCells lineDataSource;
  std::unique_ptr<CellReelDelegate> lineSource_;
  int fillIdSelected = kNone;
  int lineIdSelected = kNone;
  int LevelIdSelected = kNone;
  std::optional<CurveLineInfoConfig> lineConfigSelected;
};

}  // namespace ZtGame
