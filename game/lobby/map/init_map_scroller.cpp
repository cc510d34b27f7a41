/*
 * Drives the lobby's chapter map as the data source of a recycling list and as the player of its
 * opening. The chapters are loaded first, then the start buttons are set and the list is attached.
 * The opening scrolls to the level last entered, walks level by level to the current one, and
 * finally reloads everything so that the cells show the stored state. Level views exist just for
 * cells in view, so the steps look them up through ViewOf and stop or fall back when it gives
 * null.
 */
#include "game/lobby/map/init_map_scroller.h"

#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/ids/asset_names.h"
#include "game/data/ids/const_slots.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/map/map_presentations.h"

namespace ZtGame {
namespace {

constexpr float kClosingCellHeight = 100;
constexpr float kTopCellHeight = 540;
constexpr float kCellHeight = 1600;
constexpr float kFirstCellHeight = 1868;
constexpr float kStartDelay = 0.2f;
constexpr float kRoadSeconds = 0.3f;

void PostSceneStarted() { ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_SCENE_STARTED); }

// The route winds the other way in every second chapter.
const char* TemplateOf(const MapChapters& chapters, int index) {
  if (chapters[index].LevelDatas.empty()) return "LastChapter";
  // The chapters are listed from the top of the map down, so the last index is chapter 1. With 5
  // entries, index 4 takes the first-chapter template, index 3 is chapter 2 and takes the right
  // one, and index 2 is chapter 3 and takes the left one.
  const auto chapterNumber = std::ssize(chapters) - index;
  if (chapterNumber == 1) return Common::FIRST_CELLVIEW_PREFAB;
  return chapterNumber % 2 == 0 ? Common::CHAPTER_CELLVIEW_PREFAB_Right : Common::CHAPTER_CELLVIEW_PREFAB_Left;
}

}  // namespace

void InitMapScroller::Describe(Fields& fields) {
  fields("scroller", scroller_);
  startButtons_.Describe(fields);
  fields("BrainTrainLevelStart", brainTrainLevelStart_);
  fields("CanvasTrans", canvasTrans_);
  fields("CantDrag", cantDrag_);
}

void InitMapScroller::OnFirstFrame() {
  // The home screen's button, if there is one, stays the target of rewards until this one shows.
  TransformAssetManager& nodes = TransformAssetManager::Instance();
  if (!nodes.GetTransform(EnumTransformName::GameStartButton))
    nodes.SetTransform(EnumTransformName::GameStartButton, startButtons_.BtnStart);
  LoadData();
  InitStartGameBtnUI();
  // Without a list the component still serves the start buttons.
  if (!scroller_) return;

  mapProgressPathAnimation_ = scroller_->GetNode().Add<MapProgressPathAnimation>();
  mapProgressPathAnimation_->scroller = scroller_;
  // Comes after LoadData, because the list takes its cell count, sizes and contents from data_.
  scroller_->SetSource(*this);
  // The opening depends on the input blocker; without one neither the route nor the closing event
  // is played.
  if (cantDrag_) PlayOpening().Forget();
}

void InitMapScroller::LoadData() {
  // The manager's chapters are updated before they are read into data_, which is a snapshot until
  // the next LoadData.
  GameMapDataManager::Instance().UpdateChapterData();
  data_ = MapChapterSource::Instance().load();
}

void InitMapScroller::InitStartGameBtnUI() {
  const MapLevelPlace playing = FindPlayingLevel(data_);
  const int levelId = playing.level.LevelId;
  const bool isBrainTrain = playing.level.GameType == EnumGameFeature::BrainTrain;
  brainTrainLevelStart_->SetActive(isBrainTrain);
  // There are three outcomes: an ordinary level on the map shows the start buttons, a BrainTrain
  // level shows its own panel instead, and a level that is not on the map shows neither. The
  // callback runs this method again to choose anew.
  if (playing.IsOnMap() && !isBrainTrain) return startButtons_.Show(levelId, [this] { InitStartGameBtnUI(); });

  startButtons_.Hide();
  if (!isBrainTrain) return;
  BindClick(brainTrainLevelStart_->At("Skip"), this, [this, levelId] { SkipBrainTrainLevel(levelId).Forget(); });
  BindClick(brainTrainLevelStart_->At("BrainTestLevel"), this,
            [levelId] { ZtEventCenter::Instance().PostEvent(ZtEventType::E_ENTER_BRAIN_TRAIN_GAME_LEVEL, levelId); });
}

Task<> InitMapScroller::PlayOpening() {
  BlockInput(true);
  co_await Delay(kStartDelay);
  // A cancelled route must not end the opening here, or the input would stay blocked and the
  // closing event would never be posted.
  co_await SuppressCancellation(PlayRouteLineAndUnlockAniamtion());

  // The route can stop in the middle, so the flag and the scroll animation are reset here and not
  // at the route's end.
  isMapInMoving_ = false;
  mapProgressPathAnimation_->Pause();
  GameMapDataManager::Instance().CleanTempData();
  BlockInput(false);
  // The reload comes before the buttons and the cells, as both are filled from data_.
  LoadData();
  InitStartGameBtnUI();
  RefreshCells();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_MAP_ANIMATION_OVER);
}

Task<> InitMapScroller::PlayRouteLineAndUnlockAniamtion() {
  const int entered = GameMapDataManager::Instance().EnterLevelId();
  const int current = GameMapDataManager::Instance().GetCurrentPlayingLevel();
  // A scroll position can be worked out only while the level's cell is in view, so each SetOffset
  // below follows a jump to the chapter and a short delay.
  JumpToChapterOf(current);
  // No level was entered before, so there is no route to follow and the map just settles on the
  // current level.
  if (entered <= 0) {
    co_await Delay(0.1f);
    scroller_->SetOffset(GetScollPositionFromLevelId(current));
    co_return PostSceneStarted();
  }
  co_await Delay(0.5f);
  JumpToChapterOf(entered);
  co_await Delay(0.3f);
  scroller_->SetOffset(GetScollPositionFromLevelId(entered));
  co_await Delay(0.2f);
  PostSceneStarted();

  // Cells taken by the list from now on leave the finished part of their road undrawn, so that the
  // animation can draw it.
  isMapInMoving_ = true;
  // With 12 entered and 13 current, level 12 plays its win, changes its look and gets its road
  // drawn, then 13 plays its entry and ends the loop. With both at 13 only the entry plays; an
  // entered level above the current one plays nothing.
  for (int levelId = entered; levelId <= current; ++levelId) {
    MapLevelPlace place = GetDataIndexFromLevelId(data_, levelId);
    const Ref<MapChapterView> view = ViewOf(place);
    if (!view) break;
    if (levelId < current) co_await PresentWonLevel(place);
    place.level.LevelStatus = StatusOfLevel(levelId, current);
    view->PlayCurrentEntryAnimation(place.level, place.levelIndex);
    if (levelId == current) break;

    view->PlayUnlockLineAniamtion(place.levelIndex, kRoadSeconds);
    mapProgressPathAnimation_->SetEndPos(GetScollPositionFromLevelId(levelId));
    mapProgressPathAnimation_->Resume();
    co_await Delay(kRoadSeconds);
  }
}

// The caller must have got a view from ViewOf for this place, as the view and the level node are
// used unchecked.
Task<> InitMapScroller::PresentWonLevel(MapLevelPlace place) {
  const MapLevelData& level = place.level;
  MapChapterView& view = *ViewOf(place);
  Node& levelNode = *view.LevelNode(place.levelIndex);
  // Holds the map still during the presentations; the caller resumes it for the road to the next
  // level.
  mapProgressPathAnimation_->Pause();

  const auto arrival = SceneDataTunnel::Instance().PullData<ToLobbySceneData>(EnumSceneName::LobbyHome);
  // The chest opens only if it is still untaken and the player comes from this very level with
  // rewards to show. Chest, fish and chapter completion are awaited in turn, so they do not
  // overlap.
  if (level.ChestStatus == MapLevelChestStatus::UnToken && arrival && arrival->GameLevel == level.LevelId &&
      !arrival->SuccessData.LevelRewards.empty())
    co_await PresentLevelChest(view, place.levelIndex, arrival->SuccessData);
  if (level.GameType == EnumGameFeature::SaveFish) co_await PresentSavedFish(levelNode);
  if (level.IsEndLevel) co_await PresentChapterCompletion(view, levelNode);
}

Task<> InitMapScroller::SkipBrainTrainLevel(int levelId) {
  BlockInput(true);
  LogEventHelper::LogEvent(fmt::format("brain_level_{}_mapskip", levelId));
  // The pass is stored before the animation, but data_ stays as it was until LoadData below. The
  // animation relies on that to find the skipped level as the one still playing.
  GameMapDataManager::Instance().LevelPassed(levelId);
  UserCacheMgr::Instance().SetBrainTrainLevelStatus(levelId, PLAYING_FINISHED);
  co_await OnLoadDataAndPlayerRoutineAniamtion();
  LoadData();
  RefreshCells();
  InitStartGameBtnUI();
  BlockInput(false);
}

Task<> InitMapScroller::OnLoadDataAndPlayerRoutineAniamtion() {
  co_await Delay(kStartDelay);
  MapLevelPlace skipped = FindPlayingLevel(data_);
  MapChapterView* view = ViewOf(skipped);
  // With the level out of view only the animation is dropped; the caller still reloads and
  // unblocks the input.
  if (!view) co_return;
  skipped.level.LevelStatus = MapLevelStatus::FINISHED;
  view->PlayCurrentEntryAnimation(skipped.level, skipped.levelIndex);
  view->PlayUnlockLineAniamtion(skipped.levelIndex, kRoadSeconds);
  co_await Delay(kRoadSeconds);
}

void InitMapScroller::BlockInput(bool blocked) {
  if (!cantDrag_) return;
  cantDrag_->SetCatchesPointer(blocked);
  cantDrag_->GetNode().SetActive(blocked);
}

void InitMapScroller::JumpToChapterOf(int levelId) {
  scroller_->JumpTo(GetDataIndexFromLevelId(data_, levelId).dataIndex);
}

void InitMapScroller::RefreshCells() {
  for (int index = 0; index < GetNumberOfCells(); ++index) {
    // Cells out of view are skipped here and get the new data when the list asks for them. Passing
    // false draws the finished roads at once.
    if (const Node* cell = scroller_->CellAt(index)) cell->Require<MapChapterView>().SetData(data_[index], false);
  }
}

MapChapterView* InitMapScroller::ViewOf(const MapLevelPlace& place) const {
  const Node* cell = place.IsOnMap() ? scroller_->CellAt(place.dataIndex) : nullptr;
  MapChapterView* view = cell ? cell->Get<MapChapterView>() : nullptr;
  return view && view->LevelNode(place.levelIndex) ? view : nullptr;
}

float InitMapScroller::GetScollPositionFromLevelId(int realGameLevelId, float offsetY) const {
  const MapLevelPlace place = GetDataIndexFromLevelId(data_, realGameLevelId);
  const MapChapterView* view = ViewOf(place);
  if (!view) return 0;
  const Node& content = scroller_->Content();
  // How far the level lies below the top of the content.
  const float levelDepth =
      content.LocalRect().max.y - content.WorldToLocal(view->LevelNode(place.levelIndex)->WorldPosition()).y;
  const float height = canvasTrans_->Size().y;
  const float playPointDepth = std::abs(canvasTrans_->WorldToLocal(Const::Slots().PlayLevelWorldPos).y - height / 2);
  // With a level depth of 3000, a canvas 2000 high and the play point 1600 below its top, the
  // result is 3000 - 1600 + 200 = 1600. The level then lies 1400 below the top, a tenth of the
  // canvas above the play point.
  return levelDepth - playPointDepth + 0.1f * height + offsetY;
}

float InitMapScroller::GetCellViewSize(int index) {
  // The order of the tests counts: an entry without levels has the closing height wherever it
  // stands, and index 0 has the top height even if it is also the last.
  if (data_[index].LevelDatas.empty()) return kClosingCellHeight;
  if (index == 0) return kTopCellHeight;
  return index == GetNumberOfCells() - 1 ? kFirstCellHeight : kCellHeight;
}

Node& InitMapScroller::GetCellView(ListView& list, int index) {
  const char* templateName = TemplateOf(data_, index);
  Node& cell = list.TakeCell(templateName);
  cell.SetName(fmt::format("{}_{}", templateName, index));
  cell.GetOrAdd<MapChapterView>().SetData(data_[index], isMapInMoving_);
  return cell;
}

}  // namespace ZtGame
