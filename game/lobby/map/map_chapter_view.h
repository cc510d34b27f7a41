#pragma once

#include <optional>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "game/data/map/map_level_data.h"
#include "game/prelude.h"

namespace ZtGame {

// One chapter of the map: its level nodes along a route, and the cloud that hides the way to the next chapter.
// A `levelIndex` is a level's place in the chapter, counted from 1.
class MapChapterView : public Component {
 public:
  static constexpr int MaxLevelNodeCount = 10;

  // While the map's opening runs, `isInMoving` leaves the route to it.
  void SetData(const MapChapterData& chapterData, bool isInMoving);
  void UpdateLevelNode(const MapLevelData& level, int levelIndex, bool isInMove);
  void PlayCurrentEntryAnimation(const MapLevelData& level, int levelIndex) {
    UpdateLevelNode(level, levelIndex, false);
  }
  // Null when the template has none for that place.
  Node* LevelNode(int levelIndex) const;

  // Grows the route from that level's node to the next.
  void PlayUnlockLineAniamtion(int levelIndex, float roadTime);

  // Puts the cloud over the chapter's end level, two frames later, when the cell has its place.
  Task<> AddUnlockNextChapterAniamtionNode(Ref<Node> levelNode, Lifetime filling);
  void HideUnlockNextChapterAniamtionNode();
  // Spreads and removes the cloud; without one it ends at once.
  Task<> PlayUnlockNextChapterAniamtion();

  // Puts a fresh chest on the level's node.
  void CheckChestNode(int levelIndex, bool isHideChestDefault);
  Task<> PlayTakenChestAnimation(int levelIndex);

  static void OnTouchLevelToPlay(int levelId, EnumGameFeature gameFeature);
  // Stands the flag of a completed chapter on its end level's node.
  static void PlantFlag(Node& flag, Node& levelNode);

 protected:
  void OnCreate() override;

 private:
  void ShowChapterEnd(const MapChapterData& chapterData);
  // How much of the route lies below the level's node; all of it past the last place.
  std::optional<float> RouteShareAt(int levelIndex) const;
  void SetRouteShare(float share);

  Ref<Image> lineImg_;
  Ref<Image> routLineImg_;
  Ref<Node> cloudyNode_;
  Ref<Node> chapterCompleteFlagNode_;
  // Ends when the cell is filled again.
  CancellationSource filling_;
};

// The cell that closes the map.
class LastChapterView : public MapChapterView {
  void OnFirstFrame() override;
};

// The cell of the first chapter.
class SpecialChapterView : public MapChapterView {};

class LockedMapChapterView : public MapChapterView {};

}  // namespace ZtGame
