// The hub's funnel, analytics events and small entries. The level records are in level_records.cpp.
#include "game/online/telemetry/game_burying_point_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>

#include "engine/text/string_table.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "game/data/ids/const.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/board_reporter.h"
#include "game/online/telemetry/log_event_helper_extend.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

using LogEventHelper::LogEvent;

// The limits are inclusive: level 20 still has funnel steps, level 21 has none.
constexpr int kLastFunnelLevel = 20;
constexpr int kLastTapFunnelLevel = 4;
constexpr int kLastFunnelClick = 4;
constexpr int kLastFunnelRemoval = 9;
constexpr int kLastBannerLevel = 5;
constexpr int kReportedDays[] = {1, 2, 3, 4, 5, 6, 7, 14, 21, 30};
constexpr char kLanguageCheckedKey[] = "localsetting";

// True the first time that it is asked about a settings key on this device.
bool TakeFirstTime(const char* key) {
  constexpr int kDone = 2;
  // Any value but 0 counts as done. The mark is saved before the caller reports, so the answer is
  // true once per key.
  if (LocalPrefsHelper::GetInt(key, 0) != 0) return false;
  LocalPrefsHelper::SetInt(key, kDone);
  return true;
}

void ReportLanguage() {
  const std::string& system = platform::ThisDevice().Language.Name;
  const std::string selected = StringTable::kLocaleName;
  // The selected name is reduced to lower case without blanks and brackets, then searched for the
  // system's name. "Portuguese (Brazil)" becomes "portuguesebrazil", which contains "portuguese"
  // and so matches. An empty system name matches too.
  std::string localeKey = ToLower(selected);
  std::erase_if(localeKey, [](char letter) { return letter == '(' || letter == ')' || letter == ' '; });
  const bool matches = localeKey.find(ToLower(system)) != std::string::npos;
  LogEvent(matches ? "language_match" : "language_unfind", {{"systemLanguage", system}, {"selectLanguage", selected}});
}

// The first call stores today's date as the first day, and later calls count from it. A stored
// text that does not parse ends the method and is kept. Nothing marks a day as reported, so a
// second call on the same day logs again.
void ReportDayOfUse() {
  const platform::DateTime now = platform::DeviceNow();
  std::string firstDayText = LocalPrefsHelper::GetString(GameLocalPrefKeys::KEY_GAME_OPENDAY, "");
  if (firstDayText.empty()) {
    firstDayText = now.ToString("MM/dd/yyyy");
    LocalPrefsHelper::SetString(GameLocalPrefKeys::KEY_GAME_OPENDAY, firstDayText);
  }
  const auto firstDay = platform::DateTime::Parse(firstDayText);
  if (!firstDay) return;
  // The first day is day 1, not 0. With 03/01 stored, an open on 03/07 is 6 whole days after that
  // midnight and gives day7_open; one on 03/08 gives day 8, which is not in the list.
  const int day = (now - firstDay->Date()).Days() + 1;
  if (std::ranges::count(kReportedDays, day) > 0) LogEvent(fmt::format("day{}_open", day));
}

// Goods ids and activity indexes share this switch, so their values must differ or it will not
// compile. Anything not listed is reported as 0.
int RewardAdSource(int propId) {
  switch (propId) {
    case GoodsIDs::ReliveLife: return 1;
    case GoodsIDs::GourGlassId: return 2;
    case GoodsIDs::MagicWandId: return 3;
    case GoodsIDs::DiceId: return 4;
    case static_cast<int>(ActivityIndex::HappyFanFan): return 5;
    case static_cast<int>(ActivityIndex::StepReward): return 6;
    default: return 0;
  }
}

// The last row of an id stands for all of them.
int CountOf(std::span<const RewardItemCfg> goods, int goodsId) {
  // Searches from the back, so two rows of one id with 1 and 3 pieces give 3, not 4. An absent id
  // gives 0.
  const auto row = std::ranges::find(goods.rbegin(), goods.rend(), goodsId, &RewardItemCfg::GoodsId);
  return row == goods.rend() ? 0 : row->Num;
}

MTOperationManager& ActionLog() { return MTOperationManager::GetInstance(); }

}  // namespace

// Only the highest step reached is stored, on the device. With 12 stored, steps 9 and 12 are
// dropped; 15 is stored and reported, after which 13 and 14 can no longer be. The enumerators'
// numbers therefore have to follow the order of the funnel.
void GameBuryingPointManager::GameStep(GameStepEnum step) {
  const int number = static_cast<int>(step);
  if (LocalPrefsHelper::GetInt(GameLocalPrefKeys::KEY_GAME_STEP, 0) >= number) return;
  LocalPrefsHelper::SetInt(GameLocalPrefKeys::KEY_GAME_STEP, number);
  ActionLog().LogEvent(GameMTOperateType::GAME_STEP, number);
  const auto board = BoardReporter::Current();
  // While a board is live the event name starts with its game type, so one step number can appear
  // under several event names.
  LogEvent(board ? fmt::format("{}_step_{}", EnumName(board->gameType), number) : fmt::format("step_{}", number));
}

void GameBuryingPointManager::GameStepNamed(const std::string& name) {
  // The text has to equal an enumerator letter for letter; any other is dropped silently. Renaming
  // a step thus stops its report without a compile error.
  if (GameStepEnum step{}; boost::describe::enum_from_string(name.c_str(), step)) GameStep(step);
}

// Only the start has a funnel step; a call with false does nothing.
void GameBuryingPointManager::FBGuideLevel1StartOrEnd(bool isStart) {
  if (isStart) GameStep(GameStepEnum::GuideLevel1Start);
}

void GameBuryingPointManager::NewUserNetwork() {
  ActionLog().LogEvent(GameMTOperateType::NEWUSER_NETWORK, Utility::GetNetworkReachabilityType());
}

void GameBuryingPointManager::OpenSoftware() {
  if (TakeFirstTime(kLanguageCheckedKey)) ReportLanguage();
  ReportDayOfUse();
}

void GameBuryingPointManager::EnterNormal() { LogEvent("level_enter_all"); }

// The two limits work apart from each other: the funnel step depends on kLastFunnelLevel, the
// analytics event on FIREBASE_MAX_LEVEL.
void GameBuryingPointManager::FBEnterGameLevel(TileGameType gameType, int levelId) {
  if (levelId <= kLastFunnelLevel) GameStepNamed(fmt::format("EnterLevel{}", levelId));
  if (levelId <= Const::FIREBASE_MAX_LEVEL) LogEvent(fmt::format("{}_level{}_enter", EnumName(gameType), levelId));
}

// The fourth tap in level 2 asks for the step ClickLevel2Tile4, while a fifth tap or level 5 asks
// for none. The data-center record has no level limit but is sent only for a level's first tap.
void GameBuryingPointManager::FBClickTile(int levelId, int index) {
  if (levelId <= kLastTapFunnelLevel && index <= kLastFunnelClick) {
    GameStepNamed(fmt::format("ClickLevel{}Tile{}", levelId, index));
  }
  if (index <= 1) LogEventHelperExtend::SendClickTileToDataCenter({{"level_id", std::to_string(levelId)}});
}

// The step's name leaves out the index, so removals 1 to 9 of a level ask for the same step and
// GameStep() lets it through at most once.
void GameBuryingPointManager::FBRemoveTile(int levelId, int index) {
  if (levelId <= kLastTapFunnelLevel && index <= kLastFunnelRemoval)
    GameStepNamed(fmt::format("RemoveLevel{}Tile", levelId));
}

void GameBuryingPointManager::FBGetKeyLevel(int index) { GameStepNamed(fmt::format("GetLevel3Key{} ", index)); }

void GameBuryingPointManager::FBGameOver(GameResult result, int levelId, int /*failCount*/) {
  if (levelId > Const::FIREBASE_MAX_LEVEL) return;
  const std::string type = EnumName(TileGameType::Normal);
  if (result == GameResult::Failed) {
    // The first failure of a level logs two events, one with "first" in its name and the general
    // one, so the general count includes first plays.
    const bool firstPlay = UserCacheMgr::Instance().GetPlayingTimeWithLevelId(levelId) <= 1;
    if (firstPlay) LogEvent(fmt::format("{}_first_level{}_fail", type, levelId));
    LogEvent(fmt::format("{}_level{}_fail", type, levelId));
  } else if (result == GameResult::Success) {
    LogEvent(fmt::format("{}_level{}_pass", type, levelId));
  }
  // Reached for any result, so the funnel step does not tell a win from a loss.
  if (levelId <= kLastFunnelLevel) GameStepNamed(fmt::format("Level{}EndShow", levelId));
}

// The level id is text here, so neither the funnel nor the level limit of FBGameOver() applies.
void GameBuryingPointManager::FBGameOverInChallenge(std::string_view levelId, bool isSuccess) {
  LogEvent(fmt::format("{}_level{}_{}", EnumName(TileGameType::Challenge), levelId, isSuccess ? "pass" : "fail"));
}

void GameBuryingPointManager::MTGameFailed(TileGameType gameType, int levelId, std::string_view reason) {
  ActionLog().LogEvent(GameMTOperateType::GAME_LEVEL_FAILED, gameType, levelId, reason);
}

void GameBuryingPointManager::FBLevelWinClick(int levelId) {
  if (levelId <= kLastFunnelLevel) GameStepNamed(fmt::format("Level{}WinClick", levelId));
}

void GameBuryingPointManager::MTGetGameItem(std::span<const RewardItemCfg> goods, EnumEntryGetGameItem entry) {
  // Rows with other ids are left out of the report. A reward of 2 magic wands and 1 dice goes to
  // the action log as "0,2,1", with the hints as a separate value, and to analytics as four named
  // numbers, zeros included.
  const int undos = CountOf(goods, GoodsIDs::GourGlassId);
  const int matches = CountOf(goods, GoodsIDs::MagicWandId);
  const int shuffles = CountOf(goods, GoodsIDs::DiceId);
  const int hints = CountOf(goods, GoodsIDs::LightId);
  ActionLog().LogEvent(GameMTOperateType::GET_GAMEITEM, fmt::format("{},{},{}", undos, matches, shuffles), entry, hints,
                       UserCacheMgr::Instance().GetCurrentLevel());
  LogEvent("got_items", {{"entry", static_cast<int>(entry)},
                         {"gourGlassId", undos},
                         {"magicWandId", matches},
                         {"diceId", shuffles},
                         {"lightId", hints}});
}

void GameBuryingPointManager::FBAdsFreeProp(TileGameType gameType, std::string_view propName) {
  LogEvent(fmt::format("{}_ads_prop_{}", EnumName(gameType), propName));
}

void GameBuryingPointManager::FBReviveClick() { LogEvent("ads_revive"); }

void GameBuryingPointManager::FBShowBanner(int levelId) {
  // TakeFirstTime() has to stay last: it uses up the device's single mark, which a level outside 1
  // to 5 must not do. One mark serves all five levels, so at most one banner event is sent.
  if (levelId < 1 || levelId > kLastBannerLevel || !TakeFirstTime(GameLocalPrefKeys::KEY_GAME_BANNER)) return;
  LogEvent(fmt::format("banner_show_{}", levelId));
}

void GameBuryingPointManager::MTInterstitialAd() {
  ActionLog().LogEvent(GameMTOperateType::AD_INTERESTITIAL_SUCCESS_SHOW);
}

void GameBuryingPointManager::MTRewardAdDo(int propId, bool adSuccess) {
  const int source = RewardAdSource(propId);
  ActionLog().LogEvent(GameMTOperateType::REWARDAD_TOUCH_NEW, source, adSuccess);
  LogEvent("get_reward_from_reward_ad", {{"from", source}, {"success", adSuccess ? 1 : 0}});
}

void GameBuryingPointManager::MTFacebookLogin(int result) {
  // Any result but 1 counts as a failure here, while the action log gets the number itself and the
  // place where the login started.
  LogEvent(result == 1 ? "facebook_login_success" : "facebook_login_fail");
  ActionLog().LogEvent(GameMTOperateType::FACEBOOK_LOGIN, result, facebookEnter);
}

void GameBuryingPointManager::MTFacebookLoginOut() {
  LogEvent("facebook_out");
  ActionLog().LogEvent(GameMTOperateType::FACEBOOK_LOGINOUT);
}

}  // namespace ZtGame
