/*
 * Runs the challenge lobby from a copy of the weeks that ReloadData takes. Arrows, swipes and the
 * play button's way back all end in OnDragEndToNewCell, which sets shownPage_ and redraws
 * everything around the list from it; TurnTo also moves the list, which a swipe has already done.
 * The play button and the taps on pieces meet in OnTouchImageCell, which enters a level directly
 * or after a rewarded ad. On the way back from a won level, PresentWin reads the record left in
 * the SceneDataTunnel and animates the piece or its chest.
 */
#include "game/lobby/challenge/challenge_ui_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/result/challenge/challenge_entry.h"
#include "game/lobby/challenge/challenge_cells.h"
#include "game/lobby/challenge/challenge_flick_snap.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/use_reward_ad_component.h"

namespace ZtGame {
namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kTitleSeconds = 0.2f;
constexpr float kBeforeChestSeconds = 0.4f;

// A piece that is still waiting is on offer too: the play button then shows the time left instead
// of starting a level.
bool IsOnOffer(const UIFragmentItemData& fragment) {
  return !fragment.FragmentFinished && fragment.FragmentStatus != EnumFragmentStatus::Lock &&
         fragment.FragmentStatus != EnumFragmentStatus::UnKnow;
}

// Shows the largest unit that isn't zero and the one below it: 2 h 5 min 9 s gives "2h 5m", and 5
// min 9 s gives "5m 9s".
std::string WaitText(platform::TimeSpan wait) {
  if (wait.Hours() > 0) return fmt::format("{}h {}m", wait.Hours(), wait.Minutes());
  if (wait.Minutes() > 0) return fmt::format("{}m {}s", wait.Minutes(), wait.Seconds());
  return fmt::format("{}s", wait.Seconds());
}

}  // namespace

void ChallengeUIView::OnCreate() {
  const Node& screen = GetNode();
  StartChallengeBtn = screen.At<ZtCustomButton>("StartChallengeBtn");
  themeTimeTxt = screen.At<Text>("themeTimeTxt");
  ChallengeTileTxt = screen.At<Text>("ChallengeTileTxt");
  leftArrowImg = screen.At<Image>("leftArrowImg");
  rightArrowImg = screen.At<Image>("rightArrowImg");
  tableView = screen.At<ListView>("Themes");
  DotPanel = screen.At("Challenge_Down_Bg");
}

void ChallengeUIView::OnFirstFrame() {
  Node& screen = GetNode();
  TransformAssetManager::Instance().SetTransform(EnumTransformName::CurrentScene, screen);
  TransformAssetManager::Instance().SetTransform(EnumTransformName::GameStartButton, StartChallengeBtn->GetNode());
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_SCENE_STARTED);
  GameAudioManager::Instance().ContinueMusic(GameSoundsLibMusic::bgm_mainwindow);
  screen.At<Button>("BackBtn").onClick.Connect(this, &ChallengeUIView::OnBackToMap);

  ReloadData();
  // Without weeks ShownTheme has nothing to index. Leaving here keeps the arrows unconnected and
  // skips TurnTo and PresentWin, which all rely on it.
  if (bigChallengeData.empty()) {
    StartChallengeBtn->GetNode().SetActive(false);
    return themeTimeTxt->SetKey("coming_soon");
  }
  screen.At<Button>("leftArrowImg").onClick.Connect(this, &ChallengeUIView::OnTouchLeftButton);
  screen.At<Button>("rightArrowImg").onClick.Connect(this, &ChallengeUIView::OnTouchRightButton);
  // JustWon compares the record with the shown week, so the page has to be set before PresentWin
  // starts.
  TurnTo(todayPage_);
  PresentWin().Forget();
}

void ChallengeUIView::OnTeardown() {
  if (auto* tunnel = SceneDataTunnel::Existing()) tunnel->CleanData(EnumSceneName::LobbyChallenge);
}

void ChallengeUIView::ReloadData() {
  // Built anew, because plays come back and weeks end while the game is running.
  ChallengeDataManager& challenge = ChallengeDataManager::Instance();
  challenge.CheckChallengeDataAndConvertToBigChallenge();
  // The screen keeps its own copy, and page numbers are indexes into it. The page count, the list
  // and todayPage_ all follow from this vector, so it is filled before any of them.
  bigChallengeData = *challenge.BigChallengeData();
  // The current week is the last one, as is the one that stands in for a week without levels.
  todayPage_ = GetNumberOfCells() - 1;

  auto& flickSnap = tableView->GetNode().Require<ChallengeFlickSnap>();
  // The snap clamps its target with this count, so it has to match the number of cells that the
  // list is about to load.
  flickSnap.MaxDataElements = GetNumberOfCells();
  flickSnap.OnDragEndToNewCell = [this](int dataIndex) { OnDragEndToNewCell(dataIndex); };
  tableView->SetSource(*this);
  tableView->Reload();
}

Node& ChallengeUIView::GetCellView(ListView& list, int index) {
  Node& cell = list.TakeCell("ChallengeItemRender");
  cell.SetName(fmt::format("Cell{}", index));
  cell.Require<ChallengeItemRender>().SetData(bigChallengeData[index],
                                              std::bind_front(&ChallengeUIView::OnTouchImageCell, this));
  return cell;
}

// Searches by theme id, as the arrows know only the id of the shown week. An id that isn't in the
// list, such as the one after the newest week, leaves the page as it is.
void ChallengeUIView::ShowTheme(int themeId) {
  const auto idOf = [](const ChallengeWeek& week) { return week.front().ThemeId; };
  const auto theme = std::ranges::find(bigChallengeData, themeId, idOf);
  if (theme != bigChallengeData.end()) TurnTo(static_cast<int>(theme - bigChallengeData.begin()));
}

// The order matters: UpdateCurrentWeekUIData jumps to shownPage_, which the first call sets.
void ChallengeUIView::TurnTo(int page) {
  OnDragEndToNewCell(page);
  UpdateCurrentWeekUIData();
}

// Also the callback of ChallengeFlickSnap, which has already sent the list to the page, so nothing
// here moves the list.
void ChallengeUIView::OnDragEndToNewCell(int dataIndex) {
  if (bigChallengeData.empty()) return;
  shownPage_ = dataIndex;
  UpdateThemeDescription();
  UpdateArrowImage();
  UpdateChallengePlayBtn();
  UpdateDotPanel();
}

void ChallengeUIView::UpdateCurrentWeekUIData() { tableView->JumpTo(shownPage_, kTurnSeconds, Ease::InQuad); }

void ChallengeUIView::UpdateThemeDescription() {
  std::ptrdiff_t total = 0;
  std::ptrdiff_t finished = 0;
  for (const UIThemeImageData& picture : ShownTheme()) {
    total += std::ssize(picture.FragmentItemDatas);
    finished += std::ranges::count_if(picture.FragmentItemDatas, &UIFragmentItemData::FragmentFinished);
  }
  // The current week tells its time and how many pieces are left; an earlier week tells only how
  // much of it was finished.
  if (IsTodayShown()) {
    themeTimeTxt->SetKey("play_in_challenge", {ShownTheme().front().LastTime, total - finished});
  } else {
    // With 5 of 12 pieces finished this is 41.67, shown as "42%". The lower bound of 1 avoids
    // dividing by zero when a week has no pieces, which then reads "0%".
    const float percent = static_cast<float>(finished) / std::max(static_cast<float>(total), 1.0f) * 100;
    themeTimeTxt->SetKey("completed_progress", {fmt::format("{}%", std::lround(percent))});
  }

  const int week = ShownTheme().front().ThemeId;
  Node& title = ChallengeTileTxt->GetNode();
  // A quick second turn would otherwise leave two sequences scaling the same title. The text
  // changes in the middle, while the title is scaled to 0, so the swap isn't seen.
  titleTween_.Kill();
  titleTween_ = Sequence(title)
                    .Append(TweenScale(title, 0, kTitleSeconds))
                    .AppendCall([this, week] {
                      const std::string name = Localize(fmt::format("challenge_theme_{}", week));
                      ChallengeTileTxt->SetKey("challenge_week", {week, name});
                    })
                    .Append(TweenScale(title, 1, kTitleSeconds).SetEase(Ease::OutBack));
}

void ChallengeUIView::UpdateArrowImage() {
  leftArrowImg->SetGrey(shownPage_ == 0);
  rightArrowImg->SetGrey(shownPage_ == GetNumberOfCells() - 1);
}

void ChallengeUIView::UpdateDotPanel() {
  // The panel has a fixed set of dots: those beyond the last page are hidden, and a page beyond
  // the last dot gets none.
  for (int page = 0; page < DotPanel->ChildCount(); ++page) {
    Node& dot = DotPanel->Child(page);
    dot.SetActive(page < GetNumberOfCells());
    dot.Require<Image>().SetSprite(page == shownPage_ ? "Challenge_Point_002" : "Challenge_Point_001");
  }
}

void ChallengeUIView::UpdateChallengePlayBtn() {
  // Every path below connects its own handler, so the one for the page shown before has to go
  // first. Otherwise a tap could both turn the page and start a level.
  StartChallengeBtn->onClick.Clear();
  if (!IsTodayShown()) {
    StartChallengeBtn->onClick.Connect(this, &ChallengeUIView::OnBackToToday);
    return DressPlayButton(Localize("back_to_today"), EnumFragmentStatus::FreeToPlay);
  }
  for (const UIThemeImageData& picture : ShownTheme()) {
    // Pictures are searched in order, and the first piece on offer wins. If the first picture is
    // finished, the button offers a piece of the second.
    const auto fragment = std::ranges::find_if(picture.FragmentItemDatas, IsOnOffer);
    if (fragment == picture.FragmentItemDatas.end()) continue;
    _selectLevelId = ToText({picture.ThemeId, picture.ImageId, fragment->FragmentId});
    return OfferFragment(*fragment);
  }
  // Nothing is left to offer this week: the pieces are finished or still locked.
  StartChallengeBtn->GetNode().SetActive(false);
}

// Remembers the status next to the level id that the caller has stored, since OnStartPlayChallenge
// hands both to OnTouchImageCell as if the piece itself had been tapped.
void ChallengeUIView::OfferFragment(const UIFragmentItemData& fragment) {
  _selectFragmentStatus = fragment.FragmentStatus;
  StartChallengeBtn->GetNode().SetActive(true);
  StartChallengeBtn->onClick.Connect(this, &ChallengeUIView::OnStartPlayChallenge);
  const std::string label =
      _selectFragmentStatus == EnumFragmentStatus::WaitTimeToPlay
          ? Localize("play_in_time", {WaitText(fragment.EndDateTimeToFreePlay)})
          : Localize(_selectFragmentStatus == EnumFragmentStatus::AdToPlay ? "early_access" : "play");
  DressPlayButton(label, _selectFragmentStatus);
}

// Sets every part that depends on the status, because the same button is dressed again on each
// turn of the page and would otherwise keep the grey look or the ad badge of the last one.
void ChallengeUIView::DressPlayButton(const std::string& label, EnumFragmentStatus status) {
  Node& button = StartChallengeBtn->GetNode();
  const bool waiting = status == EnumFragmentStatus::WaitTimeToPlay;
  const bool needsAd = status == EnumFragmentStatus::AdToPlay;
  button.Require<Image>().SetSprite(waiting ? "btn_grey" : "btn_green");
  auto& text = button.At<Text>("text");
  text.SetText(label);
  text.SetStyle(waiting ? "button_grey" : "button_green");
  button.At("ADTB").SetActive(needsAd);

  // The component is added the first time and then reused. It is enabled before its ad status is
  // checked, and closed again for a piece that needs no ad.
  auto& adState = button.GetOrAdd<UseRewardAdComponent>();
  adState.SetEnabled(needsAd);
  if (needsAd) {
    adState.CheckAdStatus();
  } else {
    adState.CloseAdStatus();
  }
}

void ChallengeUIView::OnStartPlayChallenge() { OnTouchImageCell(_selectFragmentStatus, _selectLevelId); }

void ChallengeUIView::OnTouchImageCell(EnumFragmentStatus status, const std::string& levelId) {
  if (status == EnumFragmentStatus::FreeToPlay) return OnEnterPlayGame(levelId, status);
  // Taps on waiting and locked pieces end here, and so does a tap on the grey play button.
  if (status != EnumFragmentStatus::AdToPlay) return;
  _selectLevelId = levelId;
  OnWatchAdToPlayGame();
}

void ChallengeUIView::OnWatchAdToPlayGame() {
  if (!AdExtention::CheckRewardedAdReady()) return;
  AdExtention::ShowRewardedAdInGame(AdRewardedShowScenes::WatchAdToPlayChallenge, this,
                                    [this](bool earned) { ShowAdCallBack(earned); });
}

// The level opens only if the reward was earned; otherwise the player gets a tip and stays in the
// lobby.
void ChallengeUIView::ShowAdCallBack(bool earned) {
  if (earned) return OnEnterPlayGame(_selectLevelId, EnumFragmentStatus::AdToPlay);
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, "tip_ads_preparing", 0.0f, 80.0f);
}

void ChallengeUIView::OnEnterPlayGame(const std::string& levelId, EnumFragmentStatus status) {
  // Callers pass only FreeToPlay or AdToPlay, so whatever isn't free is logged and entered as paid
  // for with an ad.
  const bool free = status == EnumFragmentStatus::FreeToPlay;
  LogEventHelper::LogEvent((free ? "challenge_free_enter_" : "challenge_video_enter_") + levelId);
  EnterChallengeLevel(levelId, free ? EnumEntryChallengeGameLevel::FreeToPlay : EnumEntryChallengeGameLevel::AdToPlay);
}

void ChallengeUIView::OnBackToMap() {
  ToLobbySceneData data;
  data.FromWhere = EnumName(EnumSceneName::LobbyChallenge);
  GoToScene::ToLobbyLevelScene(std::move(data));
}

std::optional<ChallengeUIView::Win> ChallengeUIView::JustWon() const {
  const auto record = SceneDataTunnel::Instance().PullData<ToChallengeLobbySceneData>(EnumSceneName::LobbyChallenge);
  // A record without goods and without rewards is no win, so there is nothing to present.
  if (!record || (record->SuccessData.CollectionData.empty() && record->SuccessData.LevelRewards.empty())) return {};
  const std::optional<ChallengeLevelId> level = SplitLevelIdToThemeImageFragmentId(record->LevelId());
  // The week may have turned while the level was being played.
  if (!level || level->themeId != ShownTheme().front().ThemeId) return {};
  // An image id that the week doesn't have gives the index after the last picture, for which
  // Picture finds no node; both animations check for that.
  const auto picture = std::ranges::find(ShownTheme(), level->imgId, &UIThemeImageData::ImageId);
  return Win{static_cast<int>(picture - ShownTheme().begin()), level->fragId, record->SuccessData};
}

ChallengeItemRender* ChallengeUIView::ShownCell() const {
  const Node* cell = tableView->CellAt(shownPage_);
  return cell ? cell->Get<ChallengeItemRender>() : nullptr;
}

Task<> ChallengeUIView::PresentWin() {
  std::optional<Win> win = JustWon();
  if (!win) co_return;
  // Level rewards mean a chest, which takes the place of the uncovering. A win with only
  // collection goods goes on to the cover below.
  if (!win->goods.LevelRewards.empty()) co_return co_await PlayGotChestBoxAnimation(std::move(*win));
  // The page slides in behind the transition screen, so the cover is there when the player first sees it.
  co_await WaitUntil([this] { return ShownCell() != nullptr; });
  if (ChallengeImageCellView* picture = ShownCell()->Picture(win->picture))
    picture->PlayUncoverAnimation(win->fragmentId);
}

Task<> ChallengeUIView::PlayGotChestBoxAnimation(Win win) {
  // The chest appears after 0.4 s here and another 0.1 s in the cell. If the list has no cell for
  // the page by then, the chest is left out. The win is taken by value, so it lives on across
  // these waits.
  co_await Delay(kBeforeChestSeconds);
  ChallengeItemRender* cell = ShownCell();
  if (!cell) co_return;
  StartChallengeBtn->GetNode().SetActive(false);
  co_await cell->PlayGotChestBoxAnimation(win.picture, win.fragmentId, std::move(win.goods));
  // The choice is made afresh, since the button was hidden only for the time of the animation.
  UpdateChallengePlayBtn();
}

}  // namespace ZtGame
