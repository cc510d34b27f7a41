/*
 * Covers four sources of settings: packaged tables, hot files that override them, client settings
 * by key, and remote values. Hot files go to the folder named in GlobalInfo and win over the
 * package only when they can be read, while faults in the package itself surface as errors. Remote
 * values are fetched over some frames, announced by an event and kept for the next run.
 */
#include <gmock/gmock.h>

#include "engine/core/content_files.h"
#include "framework/config/ads_ltv_threshold_config.h"
#include "framework/config/client_config_mgr.h"
#include "framework/config/config_manager.h"
#include "framework/config/remote_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_cache_helper.h"
#include "platform/remote_config.h"
#include "schemas/UserAssetData.pb.h"
#include "tests/support/framework_fixture.h"

namespace ZtFramework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pointee;
using ::testing::ThrowsMessage;

class Config : public tests::FrameworkFixture {
 protected:
  // Points the hot folder into the local cache, so a test supplies a hot file by saving it under
  // "hot/".
  Config() { GlobalInfo::Instance().UnzipGameConfigLocalPath = LocalCacheHelper::GetFullPath("hot"); }

  static ConfigManager& Tables() { return ConfigManager::Instance(); }
  static const std::vector<int>* Numbers(const char* name) {
    return Tables().GetConfigDataSync<std::vector<int>>(name);
  }
};

TEST_F(Config, AHotTableCountsAfterClearAndTablesHandedOutStayValid) {
  WriteTable("numbers", "[1]");
  const std::vector<int>* packaged = Numbers("numbers");
  LocalCacheHelper::Save("hot/numbers.json", "[2]");
  // The table is cached, so the new hot file has no effect until Clear.
  EXPECT_EQ(Numbers("numbers"), packaged);
  Tables().Clear();
  EXPECT_THAT(Numbers("numbers"), Pointee(ElementsAre(2)));
  // Clear forgets tables but must not free them, since callers keep the raw pointers.
  EXPECT_THAT(packaged, Pointee(ElementsAre(1)));

  // Cut short, empty, and of the wrong element type: each one falls back to the packaged table.
  for (const char* malformed : {"[2", "", "[\"two\"]"}) {
    LocalCacheHelper::Save("hot/numbers.json", malformed);
    Tables().Clear();
    EXPECT_THAT(Numbers("numbers"), Pointee(ElementsAre(1))) << malformed;
  }
}

TEST_F(Config, FaultsOfThePackageNameTheirFile) {
  WriteTable("empty", "");
  WriteTable("broken", "[1, true]");
  // An empty packaged file yields null rather than an error, unlike a broken or an absent one.
  EXPECT_EQ(Numbers("empty"), nullptr);
  // Rows count from 1, so the second element is row 2.
  EXPECT_THAT([] { Numbers("broken"); }, ThrowsMessage<ContentError>(HasSubstr("tables/broken.json: row 2")));
  EXPECT_THAT([] { Numbers("absent"); }, ThrowsMessage<ContentError>(HasSubstr("tables/absent.json is missing")));
}

TEST_F(Config, AHotLayoutReplacesThePackagedOneUnlessItIsMalformed) {
  // Any message serves; these differ in a field that it keeps without knowing it.
  const std::string packaged = "\xF8\x07\x01";
  const std::string hot = "\xF8\x07\x02";
  const auto read = [] {
    return Tables().ReadMapLayoutData<game::match3::PUserAsset>(987654, "Assets/TileDatasNew/").SerializeAsString();
  };
  WriteContent("levels/map/Level987654.bytes", packaged);
  LocalCacheHelper::Save("hot/Level987654.bytes", hot);
  EXPECT_EQ(read(), hot);
  // The extra byte makes the message unreadable. No Clear stands between the reads, so a layout is
  // read afresh each time, unlike a table.
  LocalCacheHelper::Save("hot/Level987654.bytes", hot + "\xFF");
  EXPECT_EQ(read(), packaged);
}

TEST_F(Config, ClientSettingsFallBackOnDefaultsAndOnThePackagedTable) {
  WriteTable("clientconfig", R"([{"Key": "small", "Value": 2}, {"Key": "big", "Value": 2147483648}])");
  // A repeated key spoils the whole hot table, so small comes from the package as 2, not as 3 or
  // 4.
  LocalCacheHelper::Save("hot/clientconfig.json", R"([{"Key": "small", "Value": 3}, {"Key": "small", "Value": 4}])");
  ClientConfigMgr& settings = ClientConfigMgr::Instance();
  settings.Initialize();
  EXPECT_EQ(settings.GetIntValueWithKey("small", 5), 2);
  // Keys are case-sensitive.
  EXPECT_EQ(settings.GetIntValueWithKey("Small", 5), 5);
  // 2147483648 is one more than an int can hold, so the default is returned instead of a wrapped
  // value.
  EXPECT_EQ(settings.GetIntValueWithKey("big", 5), 5);
  EXPECT_EQ(settings.GetBigIntValueWithKey("big", 5), 2147483648);
  // A number other than 0 counts as true, here 2.
  EXPECT_TRUE(settings.GetBoolValueWithKey("small"));
}

TEST_F(Config, RemoteValuesAreInForceWhenTheirEventComesAndInTheNextRun) {
  Set(R"(remote_config.values={"level": 30, "blank": "", "AdsLTVThreshold": {"adsLTVThresholdConfigs": [{"name": "top"}]}})");
  // Three outcomes stay apart: 0 means that no event came, -1 that it came before the values were
  // in force, 30 that the order was right.
  int64_t seen = 0;
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_REMOTE_CONFIG_FETCH_SUCCEED, {},
                                        [&] { seen = RemoteConfigMgr::Instance().GetLongValue("level", -1); });
  // Before Initialize there is no value, not even a default-constructed one.
  EXPECT_FALSE(RemoteConfigMgr::Instance().GetValue<AdsLTVThresholdConfingWrapper>("AdsLTVThreshold"));
  RemoteConfigMgr::Instance().Initialize();
  Step(3);
  EXPECT_EQ(seen, 30);

  Restart();
  // Fetched only after the restart, and without Initialize, so what it returns was stored by the
  // run before.
  const RemoteConfigMgr& remote = RemoteConfigMgr::Instance();
  // A stored empty string is a value; the default is for absent keys.
  EXPECT_EQ(remote.GetStringValue("blank", "default"), "");
  EXPECT_EQ(remote.GetStringValue("none", "default"), "default");
  EXPECT_EQ(remote.GetValue<AdsLTVThresholdConfingWrapper>("AdsLTVThreshold")->adsLTVThresholdConfigs.at(0).name,
            "top");
}

TEST_F(Config, AFailedRemoteFetchPostsNothing) {
  // A service whose fetch completes but reports failure. Activate must then not be called, as
  // there is nothing new to put in force.
  struct Unreachable : platform::RemoteConfigService {
    Task<bool> Fetch(platform::TimeSpan) override { co_return false; }
    void Activate() override { ADD_FAILURE(); }
    std::optional<std::string> Value(std::string_view) const override { return std::nullopt; }
  };
  // The service has to be in place before Initialize asks for it.
  Services::Provide<platform::RemoteConfigService>(std::make_unique<Unreachable>());
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_REMOTE_CONFIG_FETCH_SUCCEED, {}, [] { ADD_FAILURE(); });
  RemoteConfigMgr::Instance().Initialize();
  // As many frames as the successful fetch is given above, so a late event would still be caught.
  Step(3);
}

}  // namespace
}  // namespace ZtFramework
