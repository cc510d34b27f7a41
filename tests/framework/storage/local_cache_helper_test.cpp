/*
 * Checks the local file cache, its AES encryption and the small preference store. Files are saved
 * and read by relative path, with or without a key. A missing file gives an empty result and a
 * failed write gives false, while a wrong key, an unusable key or a copy that would destroy its
 * own source throws.
 */
#include "framework/storage/local_cache_helper.h"

#include <gmock/gmock.h>

#include "framework/storage/local_prefs_helper.h"
#include "framework/storage/security_helper.h"
#include "platform/files.h"
#include "tests/support/framework_fixture.h"

namespace ZtFramework::LocalCacheHelper {
namespace {

using LocalCache = tests::FrameworkFixture;

// Sixteen characters, the key length of AES-128.
constexpr char kKey[] = "0123456789abcdef";

TEST_F(LocalCache, AFileIsPlainAesAndNothingElse) {
  // The expected text is what `openssl enc -aes-128-ecb -a` makes of it.
  EXPECT_EQ(SecurityHelper::ToAESEncrypt("tile", kKey), "9yhHAbwrSPyBXodvJ3K8qg==");
  EXPECT_EQ(SecurityHelper::ToAESDecrypt("9yhHAbwrSPyBXodvJ3K8qg==", kKey), "tile");

  const std::string record(32, '\0');
  ASSERT_TRUE(Save("gamedata/7/user.data", record, kKey));
  // Read without a key, the file shows its raw size: 32 bytes and a full block of padding. Base64
  // text would take 64.
  EXPECT_EQ(Get("gamedata/7/user.data")->size(), 48u);
  EXPECT_EQ(Get("gamedata/7/user.data", kKey), record);
  EXPECT_THROW(Get("gamedata/7/user.data", "fedcba9876543210"), CryptographicError);
  // A folder does not count as a file, either here or for Get.
  EXPECT_FALSE(Exists("gamedata/7"));
  EXPECT_FALSE(Get("gamedata/7"));
  EXPECT_FALSE(Get("none", [](const std::string&) { return 1; }, kKey));
}

TEST_F(LocalCache, AFailedSaveKeepsTheOldFileAndSaysSo) {
  Save("save", "old");
  // The key is rejected before the old file is touched.
  EXPECT_THROW(Save("save", "new", "short key"), CryptographicError);
  EXPECT_FALSE(Save(" ", "new"));
  // Makes the sync step fail while this object lives.
  const platform::WriteFault fault(platform::WriteStep::Sync);
  EXPECT_FALSE(Save("save", "new"));
  EXPECT_EQ(Get("save"), "old");
  // Exactly one error is logged: the blank name is turned down silently.
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("cannot sync")));
}

TEST_F(LocalCache, CopyingAFolderReplacesTheTargetButNeverEatsTheSource) {
  Save("a/b/deep/one", "1");
  Save("copy/stale", "0");
  // A missing source must leave the target alone instead of emptying it.
  CopyDirectory("missing", "copy");
  EXPECT_TRUE(Exists("copy/stale"));
  CopyDirectory("a/b", "copy");
  EXPECT_EQ(Get("copy/deep/one"), "1");
  EXPECT_FALSE(Exists("copy/stale"));

  // The target is replaced as a whole, so any target that is, contains or lies within the source
  // would lose it. Paths are compared once resolved: a trailing slash or a detour through ".."
  // does not get round the check.
  for (const char* target : {"a/b", "a/b/", "a", ".", "copy/../a", "a/b/inside"})
    EXPECT_THROW(CopyDirectory("a/b", target), std::invalid_argument) << target;
  EXPECT_TRUE(Exists("a/b/deep/one"));
  ClearDirectory("a");
  // is_empty throws for a missing path, so this also shows that the folder itself is kept.
  EXPECT_TRUE(std::filesystem::is_empty(GetFullPath("a")));
}

TEST_F(LocalCache, BooleansAndLongIntegersAreStoredAsTheStoresOwnKinds) {
  LocalPrefsHelper::SetInt("two", 2);
  LocalPrefsHelper::SetLong("long", INT64_MIN);
  LocalPrefsHelper::SetString("word", "abc");
  // The key exists, so the default is not used, but a stored 2 does not count as true.
  EXPECT_FALSE(LocalPrefsHelper::GetBool("two", true));
  EXPECT_TRUE(LocalPrefsHelper::GetBool("missing", true));
  // Long integers are kept as decimal text, which holds the full 64-bit range.
  EXPECT_EQ(LocalPrefsHelper::GetString("long"), "-9223372036854775808");
  EXPECT_EQ(LocalPrefsHelper::GetLong("long"), INT64_MIN);
  // Text that is no number gives the default, just as a missing key does.
  EXPECT_EQ(LocalPrefsHelper::GetLong("word", 5), 5);
}

}  // namespace
}  // namespace ZtFramework::LocalCacheHelper
