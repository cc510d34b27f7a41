/*
 * Registers the components of the challenge and a set of developer screens that open it in a given
 * state. A screen's Prepare brings the progress there by really winning pieces through
 * ChallengeDataManager and leaves the data that the scene reads from the SceneDataTunnel; its
 * Open, if there is one, then acts on the running scene. The helpers above RegisterChallenge build
 * these two steps, so a new state mostly needs just a number of pieces or a dialog.
 */
#include "game/lobby/challenge/module.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/config/client_config_mgr.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/preview_exit.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/ids/const.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/ids/goods_ids.h"
#include "game/dialogs/result/challenge/challenge_entry.h"
#include "game/dialogs/result/challenge/dialog_challenge_game_fail.h"
#include "game/dialogs/result/challenge/dialog_collect_reward.h"
#include "game/dialogs/result/challenge/dialog_collect_reward_tip.h"
#include "game/lobby/challenge/challenge_cells.h"
#include "game/lobby/challenge/challenge_dot_scroller.h"
#include "game/lobby/challenge/challenge_flick_snap.h"
#include "game/lobby/challenge/challenge_ui_view.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// Numbers of this week's pieces, counted from 1 through both pictures.
constexpr int kPiecesOfPicture = 6;
// The gold screens win the pieces before this one and then enter its level.
constexpr int kGoldPiece = 3;

// Skips to one level past the configured one, then has the weeks built, so that ThisWeek finds
// them.
void Unlock() {
  DevProgress::SkipToLevel(ClientConfigMgr::Instance().GetIntValueWithKey("challenge", 0) + 1);
  ChallengeDataManager::Instance().CheckChallengeDataAndConvertToBigChallenge();
}

// The current week is the last in the list. The list must not be empty, so Unlock comes before
// this.
const ChallengeWeek& ThisWeek() { return ChallengeDataManager::Instance().BigChallengeData()->back(); }

std::string LevelOf(int piece) {
  // Turns the running number into picture and piece, both counted from 1: piece 6 is picture 1,
  // piece 6, and piece 8 is picture 2, piece 2.
  return ToText({ThisWeek().front().ThemeId, (piece - 1) / kPiecesOfPicture + 1, (piece - 1) % kPiecesOfPicture + 1});
}

bool IsWon(int piece) {
  // The same split as in LevelOf, but as indexes from 0: piece 8 is entry 1 of picture 1.
  const UIThemeImageData& picture = ThisWeek().at((piece - 1) / kPiecesOfPicture);
  return picture.FragmentItemDatas.at((piece - 1) % kPiecesOfPicture).FragmentFinished;
}

// Wins the pieces up to this one, and leaves the record that the lobby would get from the last of those wins.
void WinUpTo(int last) {
  Unlock();
  for (int piece = 1; piece <= last; ++piece) {
    // Progress may be there from an earlier screen. A piece that is already won leaves no record,
    // so if all of them are, nothing is pushed.
    if (IsWon(piece)) continue;
    ToChallengeLobbySceneData won;
    // The id is set first because EndChallenge reads it back from the record.
    won.SetLevelId(LevelOf(piece));
    // The collection entry is there for every piece, so the lobby takes the record as a win even
    // when EndChallenge gives no rewards.
    won.SuccessData = {.LevelRewards = ChallengeDataManager::Instance().EndChallenge(won.LevelId(), true),
                       .CollectionData = {{Const::LEVEL_FAKE_CHEST, 1}}};
    SceneDataTunnel::Instance().PushData(std::move(won));
  }
}

// The wins are made inside Prepare, so registering a screen doesn't touch the player's progress.
void AddLobbyScreen(std::string name, int piecesWon, Action open = {}) {
  DevScreens::Instance().Add({.Name = std::move(name),
                              .Scene = EnumSceneName::LobbyChallenge,
                              .Prepare = [piecesWon] { WinUpTo(piecesWon); },
                              .Open = std::move(open)});
}

void PrepareGoldLevel() {
  WinUpTo(kGoldPiece - 1);
  SceneDataTunnel::Instance().PushData(ChallengeSceneData(LevelOf(kGoldPiece)));
}

// A screen over the level of the piece that has gold, once its tiles have landed and without the tutorial.
void AddLevelScreen(std::string name, Action open) {
  const auto prepare = [] {
    PrepareGoldLevel();
    LocalPrefsHelper::SetInt(GameLocalPrefKeys::KEY_GAME_GUIDE_COLLECT, 1);
  };
  // The landing time is read when the screen opens, not at registration, because the board belongs
  // to the running level.
  const auto onceLanded = [open = std::move(open)] {
    TileItemManager& board = TileItemManager::Instance();
    DelayedCall(board, board.tileMoveEndTime, open);
  };
  DevScreens::Instance().Add(
      {.Name = std::move(name), .Scene = EnumSceneName::GameScene, .Prepare = prepare, .Open = onceLanded});
}

template <class Dialog>
void OpenDialog() {
  PopupMgr::Instance().Open<Dialog>();
}

// A row of dots that goes round by itself.
void ShowDotRow() {
  constexpr int kDots = 20;
  Instantiate("Backdrop", World::Instance().Scene());
  auto& row = Instantiate("ChallengeDotRow", World::Instance().Scene()).Require<ChallengeDotScroller>();
  row.SetData(kDots);
  AddPreviewExit();
  // A step comes every 0.6 s and a scroll takes 0.3 s, so each dot lights up before the next move.
  // After dot 19 the remainder brings the row back to dot 0, 12 s after it was first shown.
  RepeatedCall(row, 0.6f, [&row, next = 0]() mutable { row.SetCurrentDot(next++ % kDots); });
}

void OpenCollectReward() {
  PopupMgr::Instance().Open<DialogCollectReward>(
      {.rewardList = {{GoodsIDs::CoinId, 10}, {GoodsIDs::GourGlassId, 1}, {GoodsIDs::DiceId, 2}}});
}

}  // namespace

void RegisterChallenge() {
  ComponentRegistry::Instance()
      .Add<ChallengeUIView, ChallengeItemRender, ChallengeImageCellView, ChallengeFlickSnap, ChallengeDotScroller,
           ChallengeDotItem>();

  DevScreens::Instance().Add({.Name = "challenge-promotion", .Prepare = Unlock});
  AddLobbyScreen("challenge", 0);
  AddLobbyScreen("challenge-ad", 3);
  AddLobbyScreen("challenge-wait", 4);
  // Wins the whole first picture.
  AddLobbyScreen("challenge-chest", kPiecesOfPicture);
  AddLobbyScreen("challenge-dots", 0, ShowDotRow);
  AddLevelScreen("challenge-level", [] {});
  AddLevelScreen("challenge-win", [] { TileItemManager::Instance().gameWindow->gameOverBase->GameSucess(); });
  AddLevelScreen("challenge-fail", OpenDialog<DialogChallengeGameFail>);
  AddLevelScreen("challenge-fail-again", OpenDialog<DialogChallengeGameFailAgain>);
  // Uses the preparation alone, without AddLevelScreen, so the tutorial setting stays as it is and
  // nothing opens over the tiles.
  DevScreens::Instance().Add({.Name = "tiles-gold", .Scene = EnumSceneName::GameScene, .Prepare = PrepareGoldLevel});
  AddLevelScreen("gold-tip", OpenDialog<DialogCollectRewardTip>);
  AddLevelScreen("gold-reward", OpenCollectReward);
}

}  // namespace ZtGame
