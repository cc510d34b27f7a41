/*
 * Tests the download and installation of new config tables against a small web server inside the
 * test. Publish puts a version description and a package on the server, Attempt runs one update
 * while serving it, and Banner reads a value that tells which tables are in use. An attempt
 * fetches the description first and the package only if it is wanted, so the number of requests
 * shows how far it got.
 */
#include <zip.h>

#include "framework/config/client_config_mgr.h"
#include "framework/json/json.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/util/utility.h"
#include "game/app/before_game_init.h"
#include "game/app/hot_update/update_game_config_init.h"
#include "game/data/ids/const_slots.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/loopback_peer.h"

namespace ZtGame {
namespace {

using enum EnumHotUpdateStatus;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr char kVersionFile[] = "/1019/tovanji_hot_config_1.0.5.json";

// The level is the mark of a package: after an attempt, Banner returns the level of the tables
// that won.
std::pair<std::string, std::string> BannerTable(int level) {
  return {"clientconfig.json", fmt::format(R"([{{"Key": "banner", "Value": {}}}])", level)};
}

class HotUpdate : public tests::FrameworkFixture {
 protected:
  // The settings and the shipped table with level 1 must be in place before Initialize, which
  // loads the tables that Banner reads.
  HotUpdate() {
    Set("app.version=1.0.5");
    Set("hot_update.url=" + server_.Url());
    WriteTable("clientconfig", BannerTable(1).second);
    BeforeGameInit().Initialize();
  }

  std::string Zip(const Entries& entries) {
    // Truncating lets each call reuse the same file without entries from the one before.
    zip_t* archive = zip_open(LocalCacheHelper::GetFullPath("made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries)
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_close(archive);
    return LocalCacheHelper::Get("made.zip").value();
  }

  // The checksum is taken from the package given, so even a broken one matches its description. A
  // different file name changes the description alone; the package stays at the same path.
  void Publish(const std::string& version, const std::string& package, const std::string& fileName = "tables.zip") {
    server_.files = {{kVersionFile, ToJson(HotUpdateConfig{version, Utility::md5(package), fileName})},
                     {"/1019/tables.zip", package}};
  }

  // The server has no thread of its own, so it has to be polled between frames or no request is
  // answered.
  bool ServeUntil(const std::function<bool()>& condition) {
    return StepUntil([&] {
      server_.Poll();
      return condition();
    });
  }

  EnumHotUpdateStatus Attempt() {
    // Cleared so that the count covers this attempt alone.
    server_.requests.clear();
    const Task<EnumHotUpdateStatus> attempt = updater_.RequestUpdate();
    EXPECT_TRUE(ServeUntil([&] { return attempt.IsDone(); }));
    return attempt.Result();
  }

  static int Banner() { return ClientConfigMgr::Instance().GetIntValueWithKey("banner", 0); }

  LoopbackWebServer server_;
  GameUpdater updater_;
};

TEST_F(HotUpdate, ThePollerTriesAgainAfterAFailurePutsTheNewTablesInUseAndStops) {
  Publish("1.0.5.3", Zip({BannerTable(7), {"more/", ""}, {"more/file", "x"}}));
  server_.status = 503;
  const UpdateGameConfigInit& poller = Scene().Add<UpdateGameConfigInit>();
  ASSERT_TRUE(ServeUntil([&] { return server_.requests.size() == 1; }));
  EXPECT_EQ(Banner(), 1);

  server_.status = 200;
  // Passes most of the pause between two attempts, and serving then resumes for the second one.
  StepSeconds(295);
  ASSERT_TRUE(ServeUntil([&] { return poller.IsUpToDate(); }));
  EXPECT_EQ(Banner(), 7);
  EXPECT_EQ(Const::Slots().HotUpdateConfig.Version, "1.0.5.3");
  EXPECT_EQ(LocalCacheHelper::Get("1.0.5/more/file"), "x");
  // The description is stored exactly as it was served, beside the unpacked files in the folder of
  // the app version.
  EXPECT_EQ(LocalCacheHelper::Get("1.0.5/Tovanji_hot_config.json"), server_.files[kVersionFile]);
  StepSeconds(301);
  EXPECT_TRUE(poller.IsUpToDate());

  // After a restart the installed tables must be picked up from disk, ahead of the shipped ones
  // with level 1.
  Restart();
  BeforeGameInit().Initialize();
  EXPECT_EQ(Banner(), 7);
}

TEST_F(HotUpdate, OnlyANewerPackageOfThisAppVersionIsFetched) {
  const std::string package = Zip({BannerTable(2)});
  // The first three parts must equal the app version, and the fourth is the package number,
  // compared as a number: 10 is newer than 2. The same or an older package is not fetched again,
  // yet the attempt counts as OK.
  const std::pair<const char*, bool> versions[] = {{"1.0.5", false},   {"1.0.6.1", false}, {"1.0.5.2", true},
                                                   {"1.0.5.2", false}, {"1.0.5.1", false}, {"1.0.5.10", true}};
  for (const auto& [version, fetched] : versions) {
    Publish(version, package);
    EXPECT_EQ(Attempt(), OK) << version;
    EXPECT_EQ(server_.requests.size(), fetched ? 2u : 1u) << version;
  }
  // With the stored description unreadable the installed version is unknown, so the package is
  // taken again and the description replaced.
  LocalCacheHelper::Save("1.0.5/Tovanji_hot_config.json", "damaged");
  EXPECT_EQ(Attempt(), OK);
  EXPECT_EQ(GameUpdater::InstalledPackage().value().Version, "1.0.5.10");
  Publish("1.0.5.11", package, "");
  EXPECT_EQ(Attempt(), NeedFetch);
}

TEST_F(HotUpdate, ABadOfferChangesNothing) {
  Publish("1.0.5.1", Zip({BannerTable(2)}));
  // Installs a good package first, so that there is a state the bad offers below could spoil.
  ASSERT_EQ(Attempt(), OK);
  const std::string good = Zip({BannerTable(3)});

  // These names could lead outside the folder of the description or alter the request, so they are
  // refused before a second request is made.
  for (const char* name : {"/tables.zip", "../1019/tables.zip", "tables.zip?x", "tables.zip#x"}) {
    Publish("1.0.5.2", good, name);
    EXPECT_EQ(Attempt(), Error) << name;
    EXPECT_EQ(server_.requests.size(), 1u) << name;
  }
  const std::string outside = LocalCacheHelper::GetFullPath("escaped");
  // Entries that would land outside the target, by a relative and by an absolute path, then a
  // cut-off archive and an empty one. Their checksums match, so the refusal has to come from the
  // unpacking.
  for (const std::string& package : {Zip({BannerTable(3), {"../escaped", "x"}}), Zip({BannerTable(3), {outside, "x"}}),
                                     good.substr(0, 60), std::string()}) {
    Publish("1.0.5.2", package);
    EXPECT_EQ(Attempt(), Error);
  }
  Publish("1.0.5.x", good);
  EXPECT_EQ(Attempt(), Error);
  Publish("1.0.5.2", good);
  // Swapped after Publish, so the package is sound but does not match the checksum in the
  // description.
  server_.files["/1019/tables.zip"] = Zip({BannerTable(4)});
  EXPECT_EQ(Attempt(), Error);
  server_.files[kVersionFile] = "<html>";
  EXPECT_EQ(Attempt(), Error);

  EXPECT_EQ(Banner(), 2);
  EXPECT_EQ(GameUpdater::InstalledPackage().value().Version, "1.0.5.1");
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "1.0.5.staging"));
}

TEST_F(HotUpdate, AStalledServerEndsTheAttempt) {
  Set("hot_update.timeout_seconds=1");
  // Nothing polls the server here, so no answer comes and the one-second limit has to end the
  // attempt.
  const Task<EnumHotUpdateStatus> attempt = updater_.RequestUpdate();
  ASSERT_TRUE(StepUntil([&] { return attempt.IsDone(); }));
  EXPECT_EQ(attempt.Result(), Error);
}

}  // namespace
}  // namespace ZtGame
