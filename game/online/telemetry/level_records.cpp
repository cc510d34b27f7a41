// The hub's records of a level's start and result. The server reads their comma-separated values by position.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "framework/telemetry/mt_operation_manager.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/ids/const_slots.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/difficulty_answer.h"
#include "game/online/telemetry/board_reporter.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/log_event_helper_extend.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

// A bar that holds more tiles than this is in danger.
constexpr int kSafeSlotCount = 4;
constexpr std::int64_t kDurationScale = 10000;
constexpr int kAiTestVariant = 2;

// What the level's statistics say of the help that the player took.
struct HelpUsed {
  std::map<int, int> goods;
  int revives = 0;
  int collectRewardIndex = 0;

  // The braces fill the members by position, so these values must stay in the order in which the
  // members are declared.
  static HelpUsed InThisLevel() {
    const auto& statistics = GameBattlePersistentDataHelper::Instance();
    return {statistics.GetGoodUseInfo(), statistics.GetReliveCount(), statistics.CollectRewardIndex()};
  }

  // A prop that was not used may have no entry, and `at` throws on a missing key, so the lookup is
  // guarded and yields 0.
  int Of(int goodsId) const { return goods.contains(goodsId) ? goods.at(goodsId) : 0; }
  // An entry with a count of zero is not help, and neither is the collect reward index.
  bool Any() const {
    return revives > 0 || std::ranges::any_of(goods, [](const auto& use) { return use.second > 0; });
  }
};

template <class... Values>
std::string Joined(const Values&... values) {
  // The braces keep the values in argument order, which the positions depend on. At least one
  // value is needed, since an array cannot have zero elements. A string that is itself joined,
  // such as that of PlayCounts, takes up several positions.
  const std::string texts[] = {ActionValue(values).Text()...};
  return fmt::to_string(fmt::join(texts, ","));
}

int GroupFlag() { return UserCacheMgr::Instance().IsALevel() ? 0 : 1; }

const std::string& ConfigVersion() { return Const::Slots().HotUpdateConfig.Version; }

// How every map-level record begins: all plays, the level, its plays.
std::string PlayCounts(int levelId) {
  const UserCacheMgr& cache = UserCacheMgr::Instance();
  return Joined(std::max(cache.GetPlayingTime(), 0), levelId, std::max(cache.GetPlayingTimeWithLevelId(levelId), 0));
}

// True only for the one test variant, once the player has reached the unlock level, and when both
// this level and the stored answer's level are recent.
bool IsAdjustedByAi(int levelId) {
  if (UserCacheMgr::Instance().IsAGameAi() != kAiTestVariant) return false;
  GameCommonConfigMgr& config = GameCommonConfigMgr::Instance();
  const int current = UserCacheMgr::Instance().GetCurrentLevel();
  // With a range of 5 and current level 40, level 35 still counts and 34 does not; a level beyond
  // the current one passes as well. The subtraction is widened to 64 bits so that it cannot
  // overflow.
  const auto isRecent = [&](int level) { return std::int64_t{current} - level <= config.AiAdjustRange(); };
  const std::optional<DifficultyAnswer> answer = DifficultyAnswer::Stored();
  // `answer` has to be tested before its level is read, since there may be no stored answer.
  return current >= config.AiUnlockLevel() && isRecent(levelId) && answer && isRecent(answer->Level);
}

MTOperationManager& ActionLog() { return MTOperationManager::GetInstance(); }

}  // namespace

void GameBuryingPointManager::MTGameStart(TileGameType tileGameType, EnumGameFeature /*gameFeature*/, int levelId,
                                          int fillId) {
  // Taken before the early return below, so that other game types also have a start time from
  // which MTFirstGameResultDo can measure.
  gameStartStamp_ = platform::TheClock().UtcNow();
  LogEventHelperExtend::SendStartGameLevelToDataCenter(
      {{"level_id", std::to_string(levelId)}, {"game_type", EnumName(tileGameType)}});
  if (tileGameType != TileGameType::Normal) return;

  // A level entered through HappyFanFan is never flagged here, whatever the stored answer says.
  const bool aiFlag = gameEnterReason != EnumEntryGameLevel::HappyFanFan && IsAdjustedByAi(levelId);
  ActionLog().LogEvent(GameMTOperateType::GAME_LEVEL_START, GroupFlag(),
                       Joined(PlayCounts(levelId), gameEnterReason, ConfigVersion(), aiFlag, gameDiffValue, fillId));
}

void GameBuryingPointManager::MTChallengeGameStart(TileGameType /*tileGameType*/, int fillId,
                                                   EnumEntryChallengeGameLevel enterType) {
  // The start stamp is left alone here, which is why the challenge result carries no duration. The
  // values are passed one by one, not joined into a single text.
  ActionLog().LogEvent(GameMTOperateType::CHALLENGE_GAME_LEVEL_START, enterType, fillId, ConfigVersion());
}

void GameBuryingPointManager::MTFirstGameResultDo(TileGameType tileGameType, EnumGameFeature /*feature*/, int levelId,
                                                  bool isQuit, bool isSuccess, int fillId) {
  const std::optional<BoardFacts> board = BoardReporter::Current();
  // Nothing is logged unless a positive `gameOverMTType` was set beforehand and a board is still
  // there to read.
  if (gameOverMTType <= 0 || !board) return;

  const HelpUsed help = HelpUsed::InThisLevel();
  // The cast drops the fraction, so a loss at 0.456 is written as 45, while a win is 100 whatever
  // the board's progress says.
  const int percent = isSuccess ? 100 : static_cast<int>(board->totalProgress * 100);
  const bool aiFlag = tileGameType == TileGameType::Normal && IsAdjustedByAi(levelId);
  // The fraction of a second is lost before the scaling: 95.7 seconds become 95 and are written as
  // 950000.
  const auto seconds = static_cast<std::int64_t>((platform::TheClock().UtcNow() - gameStartStamp_).TotalSeconds());
  ActionLog().LogEvent(
      gameOverMTType, GroupFlag(),
      Joined(PlayCounts(levelId), percent, isQuit, help.Of(GoodsIDs::GourGlassId), help.Of(GoodsIDs::MagicWandId),
             help.Of(GoodsIDs::DiceId), ConfigVersion(), help.collectRewardIndex, aiFlag, help.Of(GoodsIDs::LightId),
             gameDiffValue, seconds * kDurationScale, fillId));
}

void GameBuryingPointManager::MTFirstChallengeGameResultDo(TileGameType /*tileGameType*/, std::string_view fragFullId,
                                                           int fillId, bool isQuit, bool isSuccess) {
  if (gameOverMTType <= 0) return;
  const HelpUsed help = HelpUsed::InThisLevel();
  const int tries = std::max(ChallengeDataManager::Instance().GetPlayingTimeWithChallengeLevelId(fragFullId), 0);
  // Progress is written as a fraction here, not as a percentage. Without a board the default facts
  // stand in, so the record is still sent, unlike that of a map level.
  const float progress = isSuccess ? 1 : BoardReporter::Current().value_or(BoardFacts{}).totalProgress;
  ActionLog().LogEvent(gameOverMTType,
                       Joined(fragFullId, fillId, tries, progress, isQuit, help.Of(GoodsIDs::GourGlassId),
                              help.Of(GoodsIDs::MagicWandId), help.Of(GoodsIDs::DiceId)));
}

// A win without any help logs two records, a win with help logs none, and a loss logs only the
// second, whether or not help was used.
void GameBuryingPointManager::MTUserInDangerous(int levelId, bool isSuccess) {
  if (isSuccess) {
    if (HelpUsed::InThisLevel().Any()) return;
    // The slot counts are joined with underscores, so they stay apart from the comma-separated
    // values. `gameDiffValue` fills two positions; dropping one would shift the 1 behind it.
    ActionLog().LogEvent(GameMTOperateType::USER_ACTION_SLOT_NUM, Joined(levelId, gameDiffValue, gameDiffValue, 1),
                         fmt::to_string(fmt::join(slotCounts_, "_")));
  }
  const BoardFacts board = BoardReporter::Current().value_or(BoardFacts{});
  // Counts strictly above the limit: 3, 5, 4, 6 gives 2.
  const auto tapsInDanger = std::ranges::count_if(slotCounts_, [](int count) { return count > kSafeSlotCount; });
  ActionLog().LogEvent(GameMTOperateType::USER_IN_DANGEROUS_NUM, levelId, isSuccess, tapsInDanger,
                       board.tilesOnBoard + board.validSlotTiles + board.waitingShells);
}

}  // namespace ZtGame
