#pragma once

#include "engine/ui/list_view.h"
#include "game/lobby/home/start_buttons.h"
#include "game/lobby/map/map_chapter_view.h"
#include "game/lobby/map/map_chapters.h"
#include "game/lobby/map/map_progress_path_animation.h"

namespace ZtGame {

// The chapter map of the home scene. Its opening blocks input, follows the route from the level last entered to the
// current one, and ends with E_NOTIFY_MAP_ANIMATION_OVER, also when the map has no chapters.
class InitMapScroller : public Component, public IListSource {
 public:
  void LoadData();
  // Shows the start buttons for the playing level; none while the map does not hold it.
  void InitStartGameBtnUI();
  // The scroll position that shows the level above the play button; 0 while its chapter is out of view.
  float GetScollPositionFromLevelId(int realGameLevelId, float offsetY = 0) const;

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int index) override;
  Node& GetCellView(ListView& list, int index) override;

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  Task<> PlayOpening();
  Task<> PlayRouteLineAndUnlockAniamtion();
  Task<> PresentWonLevel(MapLevelPlace place);
  Task<> SkipBrainTrainLevel(int levelId);
  Task<> OnLoadDataAndPlayerRoutineAniamtion();

  void BlockInput(bool blocked);
  void JumpToChapterOf(int levelId);
  void RefreshCells();
  // Null unless the level's node is there, in a cell in view.
  MapChapterView* ViewOf(const MapLevelPlace& place) const;

  Ref<ListView> scroller_;
  StartButtons startButtons_;
  Ref<Node> brainTrainLevelStart_;
  Ref<Node> canvasTrans_;
  Ref<Image> cantDrag_;

  MapChapters data_;
  Ref<MapProgressPathAnimation> mapProgressPathAnimation_;
  bool isMapInMoving_ = false;
};

}  // namespace ZtGame
