/*
 * Deals the tiles, plays the opening, then lets the block rise while a repeated check looks for a
 * win or a loss. BrainBoard holds the rules and the column contents, and this window moves and
 * hides nodes to match, with both sides naming a tile by the same number. state_ decides whether
 * taps count. StopGame ends the opening, the check and the rise, and comes before the result is
 * reported.
 */
#include "game/lobby/brain/boosts_brain_window.h"

#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/common/setting_dialog.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/ads/ad_extention.h"
#include "game/play/brain/brain_level.h"
#include "game/play/guides/dialog_brain_test_guide.h"

namespace ZtGame {
namespace {

// Heights are measured from the centre of the screen, and a tile's height is that of its centre.
constexpr Vec2 kFirstCell{-261, -84};
constexpr float kCellStep = 130;
constexpr float kEndMarkerGap = 75;
constexpr float kBlockStartY = -450;
constexpr float kEndMarkerGoalY = 450;
constexpr float kFailY = 350;
constexpr int kDangerRows = 2;

constexpr float kBannerDelay = 1;
constexpr float kBannerSeconds = 2;
constexpr float kOpeningMoveSeconds = 1;
constexpr float kFirstCheckDelay = 0.1f;
constexpr float kCheckPeriod = 0.2f;
constexpr float kWinPause = 0.8f;
constexpr float kTileRemoveGap = 0.08f;
constexpr float kSettingsLockSeconds = 0.3f;

constexpr char kGuideShownKey[] = "brainlevelplay";

// Row 0 is the top and rows grow downwards: row 2, column 1 lies at (-131, -344) within the block.
Vec2 CellPosition(int row, int column) { return kFirstCell + kCellStep * Vec2(column, -row); }

void ReStartGame() {
  if (const auto record = BrainLevel::Record()) GoToScene::ToBrainGameScene(*record);
}

}  // namespace

void BoostsBrainWindow::OnFirstFrame() {
  InitComponent();
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_GAME_RESTART, this, ReStartGame);
  // A reference, so the assignment changes the shared configuration and not a copy.
  int& dangerRows = GameCommonConfigMgr::Instance().GameCommonConfig().BrainDangerRows;
  dangerRows = kDangerRows;
  // With two danger rows the warning height is 350 - 2 * 130 = 90.
  dangerRowsPosY_ = kFailY - kCellStep * static_cast<float>(dangerRows);

  // Without a deal board_ stays empty, so this path must leave before anything that reads it is
  // started.
  if (!Deal()) {
    Log::Error("brain training has no tiles for level {}", BrainLevel::Id());
    DelayedCall(this, kBannerDelay, [] { GoToScene::ToLobbyLevelScene({}); });
    return;
  }
  HandleTileItemCreate();
  GetNode().At("SheildClick").SetActive(false);
  // Kept as a member so that StopGame can cancel an opening that is still under way.
  opening_ = StartGame();
  opening_.Forget();
  LogLevelEvent("enter");
}

void BoostsBrainWindow::InitComponent() {
  tileRoot_ = GetNode().At("TileRoot");
  endImage_ = tileRoot_->At("EndImage");
  startTip_ = GetNode().At("StartTip");
  warning_ = GetNode().At("Waring");
  rise_ = tileRoot_->GetOrAdd<BrainRise>();
  clearing_ = GetNode().GetOrAdd<BrainClearing>();

  tileRoot_->SetLocalPosition({0, kBlockStartY});
  startTip_->SetActive(false);
  warning_->SetActive(false);
  Button& settings = GetNode().At<Button>("Top/Set");
  settings.onClick.Connect(this, [this, &settings] {
    ClassExtension::Enable(settings, kSettingsLockSeconds);
    if (state_ != State::Over) OpenSetDialog().Forget();
  });
}

bool BoostsBrainWindow::Deal() {
  const BrainGameLevelConfig* level = BrainLevel::Row();
  if (!level || level->TileCount <= 0) return false;
  auto kinds = TileFillGoodsMgr::Instance().GetBrainTileConfigs(std::max(level->FillCount, BrainBoard::kMinKinds));
  if (kinds.empty()) return false;
  levelBrainConfig_ = *level;
  board_.emplace(*level, std::move(kinds));
  return true;
}

void BoostsBrainWindow::HandleTileItemCreate() {
  // The marker sits 75 below the centre of the lowest row: with 10 rows that is -84 - 9 * 130 - 75
  // = -1329.
  endImage_->SetLocalPosition({0, CellPosition(board_->Rows() - 1, 0).y - kEndMarkerGap});
  for (const BrainBoard::Tile& tile : board_->Tiles()) {
    // The next index in tiles_ is also the tile's number on the board, so the tiles must be added
    // in the board's order.
    const int number = std::ssize(tiles_);
    Node& node = Instantiate("braintileItem", tileRoot_->At("TilePar"));
    node.SetName(std::to_string(number));
    node.Require<Button>().onClick.Connect(this, [this, number] { OnTileClick(number); });

    BrainTileItem& item = *tiles_.emplace_back(node.GetOrAdd<BrainTileItem>());
    const TileFillBrainConfig& kind = board_->KindOf(number);
    item.InitData(tile.row, tile.column, CellPosition(tile.row, tile.column));
    item.SetFillType(kind.IconSort, kind.Id, kind.Number);
  }
  for (int column = 0; column < BrainBoard::kColumns; ++column) {
    // A column lists its tiles from the top down, so lower tiles end up later among their
    // siblings.
    for (const int tile : board_->Column(column)) tiles_[tile]->GetNode().SetAsLastSibling();
  }
}

Task<> BoostsBrainWindow::StartGame() {
  co_await Delay(kBannerDelay);
  startTip_->SetActive(true);
  co_await Delay(kBannerSeconds);
  startTip_->SetActive(false);

  // The settings can be opened during the banner, and the guide must not appear over them.
  co_await WhileSettingsAreOpen();
  if (!LocalPrefsHelper::GetBool(kGuideShownKey)) {
    co_await PopupMgr::Instance().WaitOpen<DialogBrainTestGuide>();
    // Stored after the guide has closed, so a guide that is cut short is shown again next time.
    LocalPrefsHelper::SetBool(kGuideShownKey, true);
  }
  // Lifts the block by the level's starting rows: four rows give -450 + 4 * 130 = 70.
  const float startPosY = kBlockStartY + kCellStep * static_cast<float>(levelBrainConfig_.StartRows);
  const Tween move = TweenMoveY(tileRoot_, Space::Local, startPosY, kOpeningMoveSeconds).SetEase(Ease::OutCirc);
  if (!co_await move) co_return;

  co_await WhileSettingsAreOpen();
  state_ = State::Rising;
  // The target is the block height at which the end marker stands at 450. For a marker at -1329
  // that is 1779.
  rise_->Start(levelBrainConfig_, kEndMarkerGoalY - endImage_->LocalPosition().y);
  // check_ holds first the delayed call and then the repeated one, so StopGame can kill whichever
  // is current. The repeat is stored before the direct check, because that check may already end
  // the game.
  check_ = DelayedCall(this, kFirstCheckDelay, [this] {
    check_ = RepeatedCall(this, kCheckPeriod, [this] { GameResultHandle(); });
    GameResultHandle();
  });
}

Task<> BoostsBrainWindow::WhileSettingsAreOpen() {
  // OpenSetDialog sets the pause flag even before the rise has begun, so the flag also tells the
  // opening that the settings are open.
  if (rise_->IsPaused()) co_await WaitUntil([this] { return !rise_->IsPaused(); });
}

Task<> BoostsBrainWindow::OpenSetDialog() {
  rise_->SetPaused(true);
  co_await PopupMgr::Instance().WaitOpen<SettingDialog>({.SettingEntry = EnumSettingEntry::InSideBrainGame});
  rise_->SetPaused(false);
}

void BoostsBrainWindow::OnTileClick(int tile) {
  if (!IsRising()) return;
  const auto tap = board_->Tap(tile);
  // The board answers nothing for a tap that it does not accept, and the tile then keeps its look.
  if (!tap) return;

  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::brain_click_tile);
  for (const int other : tap->deselected) tiles_[other]->SetSelectState(false);
  tiles_[tile]->SetSelectState(true);
  if (!tap->cleared) return;
  HandleTileRemove(*tap->cleared).Forget();
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::brain_eliminate);
}

Task<> BoostsBrainWindow::HandleTileRemove(BrainBoard::Triple triple) {
  const BrainColour colour = board_->ColourOf(triple.front());
  // Only the first star fills the bar.
  Action collect = [this, colour, removed = board_->Removed(colour)] {
    clearing_->Collect(colour, removed, board_->Total(colour));
  };
  for (const int tile : triple) {
    // The board has already taken the triple out of its columns, so the tiles above can close the
    // gap at once.
    HandleTileDrop(tiles_[tile]->Colums());
    Node& star = clearing_->Shatter(tiles_[tile]->GetNode());
    co_await Delay(kTileRemoveGap);
    // The first star takes the action and leaves null for the other two, so one triple counts
    // once.
    clearing_->FlyToBar(star, colour, std::exchange(collect, nullptr));
    // The tile is hidden and not destroyed, so the numbers of the others in tiles_ stay valid.
    tiles_[tile]->GetNode().SetActive(false);
  }
}

void BoostsBrainWindow::HandleTileDrop(int column) {
  const std::vector<int> remaining = board_->Column(column);
  // The remaining tiles sink to the bottom: with 10 rows and 7 tiles left, the top one goes to row
  // 3.
  int row = board_->Rows() - std::ssize(remaining);
  for (const int tile : remaining) tiles_[tile]->MoveToPosition(CellPosition(row++, column).y);
}

void BoostsBrainWindow::GameResultHandle() {
  // Tested before the height, so a win takes precedence over the fail line within one check.
  if (board_->IsWon()) {
    StopGame();
    DelayedCall(this, kWinPause, [this] { GameOver(true); });
    return;
  }
  const float height = HighestColumn();
  if (height >= kFailY) return GameFail();
  // With the values above, a height over 90 warns, and 350 or more has already failed.
  warning_->SetActive(height > dangerRowsPosY_);
  rise_->HandleProgressSpeed(board_->ClearedShare());
}

// Takes the top tile of each column that still has one, where it stands now, even in mid-drop.
// Tile heights are relative to the block: a block at 300 with its top tile at -84 gives 216.
float BoostsBrainWindow::HighestColumn() const {
  float highest = std::numeric_limits<float>::lowest();
  for (int column = 0; column < BrainBoard::kColumns; ++column) {
    const std::vector<int> remaining = board_->Column(column);
    if (!remaining.empty()) highest = std::max(highest, tiles_[remaining.front()]->GetNode().LocalPosition().y);
  }
  return tileRoot_->LocalPosition().y + highest;
}

void BoostsBrainWindow::GamePass() {
  StopGame();
  GameOver(true);
}

void BoostsBrainWindow::GameFail() {
  StopGame();
  GameOver(false);
}

void BoostsBrainWindow::StopGame() {
  state_ = State::Over;
  // An opening left running would later set the state back to Rising and start the block.
  opening_.Cancel();
  check_.Kill();
  rise_->Stop();
  startTip_->SetActive(false);
  warning_->SetActive(false);
}

void BoostsBrainWindow::GameOver(bool isSuccess) {
  LogLevelEvent(isSuccess ? "pass" : "fail");
  InterstitialAdBusinessData::Instance().AddWeight(isSuccess ? levelBrainConfig_.AdScoreOnPass
                                                             : levelBrainConfig_.AdScoreOnFailed);
  const GameResult result = isSuccess ? GameResult::Success : GameResult::Failed;
  // The result is posted from the ad's callback, whatever that callback is told, so listeners hear
  // of the end after the ad step.
  AdExtention::ShowInterstitialAdInGame(AdInterstitialShowScenes::GameOver, "game_over", this, [result](bool) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_BRAIN_TRAIN_GAME_OVER, result);
  });
}

void BoostsBrainWindow::LogLevelEvent(std::string_view what) const {
  LogEventHelper::LogEvent(fmt::format("brain_level{}_{}", levelBrainConfig_.LevelId, what));
}

}  // namespace ZtGame
