#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text_input.h"
#include "game/prelude.h"

namespace ZtGame {

class GameWindow;
class TileItemManager;

// Tries the level generator on the running level, with typed values that stay in it until the level is left.
// The builds throw a PanelError for input that they cannot use, before they change anything.
class HandleGameTest : public Component {
 public:
  void InitData(GameWindow& window);

  // Rebuilds a level with a difficulty, difficulty events and a seed.
  void CreateLevel();
  // Deals any layout by the classic fill, with a seed and a number of kinds.
  void CreateMapNew();
  // Deals any layout with a constant-fill mode, and reports the challenge fill's last plan.
  void CreateMap();
  // Reads the adaptive difficulty's live values into `tempInfo`.
  void RefreshData();
  // That plan, a line for each kind.
  std::string HandleInfo() const;
  static std::string DiffDes(const std::vector<float>& values);

  std::string tempInfo;

 private:
  void InitUI();
  void BindButtons();
  void ShowMapTools(bool shown);
  void ShowFillInfo();
  void ShowSeed(int seed, bool isFromServer);
  std::optional<int> TypedSeed() const;
  // The typed fill id, or else the one in play; there is a layout for it.
  int ChosenFillId() const;
  void BuildMap(int fillId);

  Ref<GameWindow> gameWindow;
  Ref<TileItemManager> tileManager;
  Ref<Text> text_Diff;
  Ref<Text> text_RandomSeed;
  Ref<Text> text_fillCount;
  Ref<Text> txtSeedInfo;
  Ref<TextInput> inputfield_Level;
  Ref<TextInput> inputfield_Diff;
  Ref<TextInput> inputfield_DiffEvent;
  Ref<TextInput> inputfield_RandomSeed;
  Ref<TextInput> inputfield_Map;
  Ref<TextInput> inputfield_Const;
};

}  // namespace ZtGame
