/*
 * Checks how level seeds and play logs are stored, sent and replaced by server answers. Cases save
 * a seed or finish a level, then reload the player or feed in an answer, and look at the manager's
 * cache afterwards. The manager is a singleton, so it is initialized again for each test and after
 * each reload.
 */
#include "game/levelgen/level_seed_manager.h"

#include <gmock/gmock.h>

#include "framework/startup/global_info.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "schemas/game_busi.pb.h"
#include "tests/support/fill_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using namespace testing;

class LevelSeedManagerTest : public tests::FillFixture {
 protected:
  // The base fixture is constructed first, so the manager initializes on the state that the
  // fixture has prepared.
  LevelSeedManagerTest() { Seeds().Initialize(); }

  static LevelSeedManager& Seeds() { return LevelSeedManager::Instance(); }

  static void Finish(int level, bool won) {
    MTUserGameInfo log;
    log.set_level_id(level);
    log.set_result(won ? 1 : 0);
    Seeds().SaveAIOperationLogData(log);
  }

  // Wraps the JSON in the serialized reply that SyncFromServer parses, so cases can also pass
  // empty or broken text.
  static void Answer(const std::string& json) {
    HttpForwardResp reply;
    reply.set_data(json);
    Seeds().SyncFromServer(reply.SerializeAsString());
  }

  // The player has to be reloaded before the manager, which would otherwise initialize from the
  // earlier state.
  void Reload() {
    ReloadPlayer();
    Seeds().Initialize();
  }

  const std::vector<int> info{0, 100, 1};
};

TEST_F(LevelSeedManagerTest, KeepsSeedsAcrossRunsButPurgesOldOnesOnceAndDropsADamagedFile) {
  Seeds().SaveLevelSeed(5, 123, 7, info, 0.5f);
  // This seed has two info values where the other has three, and it is gone after the reload.
  Seeds().SaveLevelSeed(6, 123, 7, std::vector{0, 100}, 0.5f);
  Finish(5, false);
  Seeds().MustSaveCache();
  Reload();
  EXPECT_THAT(Seeds().GetLevelSeed(5), Optional(FieldsAre(123, 7, info, 0.5f, false)));
  EXPECT_FALSE(Seeds().GetLevelSeed(6));

  // Clearing the flag makes the next reload purge the stored seeds, while the log of level 5
  // survives.
  LocalPrefsHelper::SetBool(LocalPrefKeys::KEY_REMOVE_SEED_OLD_DATA, false);
  Reload();
  EXPECT_FALSE(Seeds().GetLevelSeed(5));
  EXPECT_EQ(Seeds().Cache().levelaidata_size(), 1);

  // An unreadable cache file leaves an empty cache, and the file itself is removed.
  LocalCacheHelper::Save(LevelSeedManager::GetCachePath(0), "rubbish");
  Reload();
  EXPECT_EQ(Seeds().Cache().levelaidata_size(), 0);
  EXPECT_FALSE(LocalCacheHelper::Exists(LevelSeedManager::GetCachePath(0)));
}

TEST_F(LevelSeedManagerTest, SendsAndThenForgetsTheLogsUpToTheLastWin) {
  Reach(10);
  // With level 10 reached, wins on levels 1, 8 and 201 leave no log, so the request below holds
  // one entry.
  for (const int ignored : {1, 8, 201}) Finish(ignored, true);
  Finish(10, true);
  Finish(11, false);
  // The user id is set after the logs were saved, so finding 77 in the request shows that it is
  // filled in when the request is built.
  GlobalInfo::Instance().UserId = 77;
  EXPECT_FALSE(Seeds().BuildRequest());
  SetFillSource(3);
  const MTLevelSeedRequest request = Seeds().BuildRequest().value();
  EXPECT_THAT(request.optlog(), ElementsAre(Property(&MTUserGameInfo::intuserid, 77)));
  EXPECT_EQ(request.lastmaxlevel(), 10);
  EXPECT_THAT(request.difftype(), ElementsAre(1, 1, 1, 1, 2));

  // Even an answer without seeds confirms the logs: those up to the win on level 10 go, and the
  // loss on level 11 stays for a later request.
  Answer("{}");
  EXPECT_THAT(Seeds().Cache().levelaidata(), ElementsAre(Property(&MTUserGameInfo::level_id, 11)));
  // An entry without a diff_seed stores nothing.
  Answer(R"({"ans": [{"level": 30}]})");
  EXPECT_FALSE(Seeds().GetLevelSeed(30));
}

TEST_F(LevelSeedManagerTest, AnswersReplaceOnlyUnseenSeedsAndStayWithinTheFaceTable) {
  Seeds().SaveLevelSeed(30, 1, 7, info, 0.5f);
  const std::string answer =
      R"({"ans": [{"level": 31, "diff_seed": 9, "fillCount": 9999}, {"level": 30, "diff_seed": 9}]})";
  Answer(answer);
  // Level 30 already had a seed of its own, so the served 9 does not replace it. The final true on
  // level 31 marks a served seed.
  EXPECT_EQ(Seeds().GetLevelSeed(30)->seed, 1);
  EXPECT_THAT(Seeds().GetLevelSeed(31), Optional(FieldsAre(9, 0, _, _, true)));
  EXPECT_EQ(Seeds().Cache().promotedmaxlevelid(), 31);
  // The first answer left a fill count of 0. The same answer again stores a count, with 9999 cut
  // down to the highest face id.
  Answer(answer);
  EXPECT_EQ(Seeds().GetLevelSeed(31)->fillCount, TileFillGoodsMgr::Instance().MaxFillId());
  const Deal deal = Play(31);
  EXPECT_EQ(deal.seed, 9);
  EXPECT_THAT(deal.faces, Not(Contains(kNoFace)));
}

TEST_F(LevelSeedManagerTest, ResendsTwiceAndReportsTheResponseTime) {
  auto& analytics = tests::RecordingAnalytics::Install();
  LogEventHelper::SetInited();
  AdvanceClock(platform::TimeSpan::FromSeconds(3.9));
  for (int i = 0; i < 4; ++i) Answer("");
  // The clock has now moved 12.9 seconds in all, yet the last label ends in 11, so it is not
  // simply the rounded total. The earlier 3.9 seconds were reported as 4.
  AdvanceClock(platform::TimeSpan::FromSeconds(9));
  Answer("not json");
  EXPECT_THAT(analytics.Take(), ElementsAre("ai_response_no_data", "ai_response_no_data", "ai_response_time_4",
                                            "ai_response_no_data", "ai_response_time_11"));
}

}  // namespace
}  // namespace ZtGame
