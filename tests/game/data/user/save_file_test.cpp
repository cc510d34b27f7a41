/*
 * Checks the player's two encrypted save files from both sides: the managers write and reload
 * them, while openssl and protoc read and make them independently. The tests cover files from
 * outside, failing writes, damaged contents and the moments at which progress reaches the disk.
 * ReloadPlayer stands for a restart without a last save, so whatever it finds must have been
 * written before. Both command line tools have to be installed.
 */
#include "game/data/user/save_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "framework/events/zt_event_center.h"
#include "framework/storage/local_cache_helper.h"
#include "game/data/event_payloads.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/zt_event_type.h"
#include "platform/files.h"
#include "schemas/game_sync.pb.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using platform::WriteStep;
using ::testing::HasSubstr;

// One of the player's files as outside tools see it.
struct StoredFile {
  const char* path;
  const char* password;
  const char* schema;
  const char* message;

  std::filesystem::path FullPath() const { return LocalCacheHelper::GetFullPath(path); }
  // A file that is missing gives the same empty text as one without content.
  std::string Bytes() const { return platform::ReadFile(FullPath()).value_or(""); }
};

constexpr StoredFile kCache{"gamedata/0/usercache.data", "47kTqWnbRzLd83Xv", "UserCacheData.proto", "PUserCache"};
constexpr StoredFile kAssets{"gamedata/0/userasset.data", "Rb8mWtYq2HsNc5Vx", "UserAssetData.proto", "PUserAsset"};

class SaveFileTest : public tests::PlayerFixture {
 protected:
  // The build folder's "content" is a link into the source tree.
  static std::filesystem::path SchemaFolder() {
    const auto buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    return std::filesystem::canonical(buildFolder / "content").parent_path() / "schemas";
  }

  // The output of a shell pipeline that is fed `input`.
  static std::string Pipe(const std::string& input, const std::string& command) {
    // The data passes through files rather than the command line, because encrypted bytes may
    // contain zeros and quotes.
    const std::filesystem::path in = LocalCacheHelper::GetFullPath("pipe.in");
    const std::filesystem::path out = LocalCacheHelper::GetFullPath("pipe.out");
    platform::WriteFileAtomically(in, input);
    EXPECT_EQ(std::system(fmt::format("{} < '{}' > '{}'", command, in.string(), out.string()).c_str()), 0) << command;
    return platform::ReadFile(out).value_or("");
  }

  static std::string Openssl(const StoredFile& file, const char* direction, const std::string& input) {
    // The password's 16 characters are themselves the 128-bit key, and openssl wants them as 32
    // hex digits. The view gives fmt::join a range of characters to walk over.
    const std::string_view key = file.password;
    return Pipe(input, fmt::format("openssl enc {} -aes-128-ecb -K {:02x}", direction, fmt::join(key, "")));
  }

  static std::string Protoc(const StoredFile& file, const char* direction, const std::string& input) {
    return Pipe(input, fmt::format("protoc -I '{}' --{}=game.match3.{} {}", SchemaFolder().string(), direction,
                                   file.message, file.schema));
  }

  static std::string ReadWithTools(const StoredFile& file) {
    return Protoc(file, "decode", Openssl(file, "-d", file.Bytes()));
  }

  // The tail is added after encoding and before encryption. Protobuf fields may simply follow one
  // another, so raw bytes can add a field that the schema does not have and protoc could not
  // encode by name.
  static void WriteWithTools(const StoredFile& file, const std::string& text, const std::string& rawTail = "") {
    platform::WriteFileAtomically(file.FullPath(), Openssl(file, "-e", Protoc(file, "encode", text) + rawTail));
  }

  // Field 99 with the value 7.
  const std::string unknownField_ = "\x98\x06\x07";
};

// A loaded file lacks parts that the game expects. Loading fills them in without marking the cache
// dirty, and leaves CreateOnVersion empty because this is not a new player.
TEST_F(SaveFileTest, UserCacheMadeByOutsideToolsIsCompletedAndKeepsWhatTheGameDoesNotKnow) {
  WriteWithTools(kCache,
                 "level_cache { winStreak: 4 level_datas { levelId: 1 playingStatus: PLAYING_REWARDED } }"
                 "activitiesData {} contestData { contestStatus: 7 aiDatas { AIName: 'Ann' } }",
                 unknownField_);
  ReloadPlayer();
  EXPECT_EQ(Cache().GetCurrentLevel(), 2);
  EXPECT_TRUE(Cache().ActivityCachedData().has_fanfanactivity());
  EXPECT_EQ(Cache().PetCachedData().battlepetid(), -1);
  EXPECT_EQ(Cache().CreateOnVersion(), "");
  EXPECT_FALSE(Cache().IsDirty());

  // A real change is needed before the cache writes anything. The text must then show the streak
  // raised from 4 to 5 beside the untouched and the unknown fields.
  Cache().StarWinStreakAdd();
  Cache().MustSaveCache();
  const std::string text = ReadWithTools(kCache);
  for (const char* kept : {"winStreak: 5", "contestStatus: 7", "AIName: \"Ann\"", "99: 7", "rewardAdCache {"}) {
    EXPECT_THAT(text, HasSubstr(kept));
  }
}

// The two records of 1001 become one with 9, to which the coin is added: 10, not 5 + 9 + 1. The
// missing quantitySum is filled from the quantity.
TEST_F(SaveFileTest, InventoryMadeByOutsideToolsIsTidiedAndGetsNoStartingGoods) {
  WriteWithTools(kAssets,
                 "assets { id: 1001 quantity: 5 } assets { id: 1003 quantity: 7 } assets { id: 1001 quantity: 9 }",
                 unknownField_);
  ReloadPlayer();
  Assets().AddItemQuantity(GoodsIDs::CoinId, 1);
  EXPECT_EQ(ReadWithTools(kAssets),
            "assets {\n  id: 1001\n  quantity: 10\n  quantitySum: 10\n}\n"
            "assets {\n  id: 1003\n  quantity: 7\n  quantitySum: 7\n}\n99: 7\n");

  // An empty message still encrypts to one block of padding, so this is a valid file without
  // goods, unlike the file of no bytes used further down.
  WriteWithTools(kAssets, "");
  ReloadPlayer();
  EXPECT_FALSE(Assets().SyncDataToServer());
}

TEST_F(SaveFileTest, EachFailedStepOfASaveLeavesTheOldStateOrTheNewAndIsRetried) {
  // Reads the file itself, past the manager's memory, and so tells what a restart would find.
  const auto storedStars = [] {
    PUserCache record;
    EXPECT_TRUE(SaveFile::Load(kCache.path, kCache.password, record));
    return record.level_cache().current_starcount();
  };
  const auto storedCoins = [] {
    PUserAsset record;
    EXPECT_TRUE(SaveFile::Load(kAssets.path, kAssets.password, record));
    return record.assets(0).quantity();
  };
  // Both files must exist before the first fault, since the old state has to be loadable when
  // creating the new one fails.
  Cache().MustSaveCache();
  Assets().SaveCache();

  int old = 0;
  for (const WriteStep step :
       {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(step));
    {
      // The fault lasts for the inner block, so the saves after it can succeed. The inventory
      // saves itself on a change, while the cache needs the explicit call.
      const platform::WriteFault fault(step);
      Cache().AddUserStarCount(1);
      Cache().MustSaveCache();
      Assets().AddItemQuantity(GoodsIDs::CoinId, 1);
    }
    // Either value is right: a fault before the rename leaves the old file, but one in SyncFolder
    // comes when the new file is already in place.
    EXPECT_THAT(storedStars(), testing::AnyOf(old, old + 1));
    EXPECT_THAT(storedCoins(), testing::AnyOf(old, old + 1));
    EXPECT_TRUE(Cache().IsDirty());
    EXPECT_EQ(TakeErrors().size(), 2u);

    Cache().MustSaveCache();
    Assets().SaveCache();
    ++old;
    EXPECT_EQ(storedStars(), old);
    EXPECT_EQ(storedCoins(), old);
  }
}

TEST_F(SaveFileTest, DamagedFilesAreKeptAsideAndThePlayerStartsAfresh) {
  int number = 0;
  for (const char* kind : {"cut short", "empty", "no message"}) {
    SCOPED_TRACE(kind);
    Cache().AddUserStarCount(5);
    Cache().MustSaveCache();
    Assets().AddItemQuantity(GoodsIDs::DiceId, 5);
    std::vector<std::string> damaged;
    for (const StoredFile& file : {kCache, kAssets}) {
      // Three kinds of damage: 21 bytes are no whole number of 16-byte blocks, no bytes at all,
      // and a text that decrypts well but holds an unfinished varint.
      const std::string options[] = {file.Bytes().substr(0, 21), "", Openssl(file, "-e", "\xFF\xFF\xFF")};
      platform::WriteFileAtomically(file.FullPath(), damaged.emplace_back(options[number]));
    }
    // The options count from 0 but the names of the files kept aside from 1, so the first round
    // ends in damaged-1 and later rounds do not overwrite it.
    ++number;

    ReloadPlayer();
    EXPECT_EQ(Cache().CurrentStarCount(), 0);
    EXPECT_NE(Cache().CreateOnVersion(), "");
    // Three dice are the starting goods. The five added before the damage are gone.
    EXPECT_EQ(Assets().GetAssetQuantity(GoodsIDs::DiceId), 3);
    EXPECT_EQ(LocalCacheHelper::Get(fmt::format("{}.damaged-{}", kCache.path, number)), damaged[0]);
    EXPECT_EQ(LocalCacheHelper::Get(fmt::format("{}.damaged-{}", kAssets.path, number)), damaged[1]);
  }
}

TEST_F(SaveFileTest, NothingIsWrittenWithoutAChangeOrBeforeTheLoad) {
  EXPECT_FALSE(Cache().IsUserLocalDataExist());
  EXPECT_FALSE(LocalCacheHelper::Exists(kAssets.path));
  Cache().MustSaveCache();
  EXPECT_TRUE(Cache().IsUserLocalDataExist());

  // With the file gone, a needless save would show by bringing it back. The second manager does
  // have a change but was never loaded, so it must not write either.
  LocalCacheHelper::Delete(kCache.path);
  Cache().MustSaveCache();
  UserCacheMgr unloaded;
  unloaded.SetUserId(5);
  unloaded.MustSaveCache();
  EXPECT_FALSE(Cache().IsUserLocalDataExist());
}

TEST_F(SaveFileTest, ProgressUpToALevelResultOrASceneChangeSurvivesACrash) {
  const std::function<void(ZtEventCenter&)> milestones[] = {
      [](auto& events) { events.PostEvent(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, 1); },
      [](auto& events) { events.PostEvent(ZtEventType::E_NOTIFY_FAIL_GAME_LEVEL, 1); },
      [](auto& events) { events.PostEvent(ZtEventType::E_NOTIFY_CHANGE_SCENE, TransitionLoadingData{}); },
  };
  int stars = 0;
  for (const auto& reach : milestones) {
    Cache().AddUserStarCount(1);
    reach(ZtEventCenter::Instance());
    Step();
    // No milestone follows these 100 stars, so the reload must lose them. The counts of 1, 2 and 3
    // show that the milestone did the saving.
    Cache().AddUserStarCount(100);
    ReloadPlayer();
    EXPECT_EQ(Cache().CurrentStarCount(), ++stars);
  }
}

// The count is noted after the dice are granted, and one step later both are on disk: the 3
// starting dice plus 1, and one claim.
TEST_F(SaveFileTest, AClaimNotedAfterItsGrantSurvivesACrash) {
  UserAssetMgrExd::AddItemWithQuality(GoodsIDs::DiceId, 1);
  Cache().AddStarBoxCount();
  Step();

  ReloadPlayer();
  EXPECT_EQ(Assets().GetAssetQuantity(GoodsIDs::DiceId), 4);
  EXPECT_EQ(Cache().GetStarBoxCount(), 1);
}

}  // namespace
}  // namespace ZtGame
