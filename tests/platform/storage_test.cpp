/*
 * Checks what survives on disk when writes fail, settings are damaged or a second instance starts,
 * and how deploy settings are overridden. WriteFault makes one chosen step of an atomic write fail
 * for as long as the object lives, so its scope decides which writes are hit. Restart and a second
 * store on the same file show what was really saved, as opposed to what is held in memory.
 */
#include <gmock/gmock.h>

#include "platform/data_folder.h"
#include "platform/deploy_settings.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "tests/support/framework_fixture.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Storage = tests::FrameworkFixture;

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFileOrTheNewAndNothingElse) {
  const std::filesystem::path file = DataDir() / "deep/save";
  for (const WriteStep step :
       {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
    // Runs without a fault, because the one from the previous round ended with its scope. Each
    // round thus starts from "old".
    WriteFileAtomically(file, "old");
    const WriteFault fault(step);
    EXPECT_THAT([&] { WriteFileAtomically(file, "new"); }, ThrowsMessage<std::system_error>(HasSubstr("deep/save")));
    // The folder is synced after the rename, so a failure there finds the new text already in
    // place.
    EXPECT_EQ(ReadFile(file), step == WriteStep::SyncFolder ? "new" : "old");
    // One entry means that no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }
}

TEST_F(Storage, TheDataFolderRefusesASecondInstanceAndAPlaceThatCannotBeWritten) {
  // The fixture's own platform already holds this folder.
  EXPECT_THAT([&] { DataFolder second(DataDir()); }, ThrowsMessage<SetupError>(HasSubstr("already running")));
  WriteFileAtomically(DataDir() / "file", "");
  // A regular file stands where a parent folder would be needed.
  EXPECT_THAT([&] { DataFolder below(DataDir() / "file/data"); }, ThrowsMessage<SetupError>(HasSubstr("cannot write")));
}

TEST_F(Storage, SettingsReachTheDiskWithinAFrameAndKeepTheirKinds) {
  Prefs().SetInt("count", 2);
  Prefs().SetFloat("volume", 2);
  Prefs().SetString("name", "2");
  Step();
  // Reads the file while the first store is still open, so nothing written on quitting can help.
  const SettingsStore afterCrash(DataDir() / "prefs.json");
  EXPECT_EQ(afterCrash.GetInt("count"), 2);
  EXPECT_EQ(afterCrash.GetFloat("volume"), 2);
  EXPECT_EQ(afterCrash.GetString("name"), "2");
  // A text that looks like a number is not converted; the caller's default comes back.
  EXPECT_EQ(afterCrash.GetInt("name", -1), -1);
}

TEST_F(Storage, AFailedSaveOfTheSettingsIsReportedOnceAndMadeUpForAtTheEnd) {
  {
    const WriteFault fault(WriteStep::Write);
    Prefs().SetInt("count", 7);
    // Several frames pass with the setting unsaved, yet the next check allows one error. Taking it
    // also keeps the fixture from failing the test at its end.
    Step(5);
  }
  EXPECT_EQ(TakeErrors().size(), 1u);
  // The fault is over by now, so the save on quitting can succeed.
  Restart();
  EXPECT_EQ(Prefs().GetInt("count"), 7);
}

TEST_F(Storage, ADamagedSettingsFileIsSetAside) {
  WriteFileAtomically(DataDir() / "prefs.json", "{\"count\": ");
  Restart();
  EXPECT_FALSE(Prefs().HasKey("count"));
  EXPECT_EQ(ReadFile(DataDir() / "prefs.json.damaged-1"), "{\"count\": ");
}

TEST(DeploySettings, OverridesKeepToTheDeclaredKeysAndTypes) {
  // The defaults fix which keys exist and the type of each.
  DeploySettings settings(
      R"({"server.host": "", "server.ai_port": 1, "rate": 0.5, "on": false, "values": {},
          "device.id_key": "", "site.url": "", "store.outcome": "", "store.products": {}})",
      "defaults");
  settings.Override(R"({"server.ai_port": 80, "rate": 2})", "file");
  // The default is a text, so 10 stays a text.
  settings.Assign("server.host=10");
  settings.Assign("on=true");
  // Only the first equals sign separates key from value, and the number in the table is read back
  // as text.
  settings.Assign(R"(values={"a": 1, "b": "x=y"})");
  EXPECT_EQ(settings.Text("server.host"), "10");
  EXPECT_EQ(settings.Number("rate"), 2);
  EXPECT_TRUE(settings.Flag("on"));
  EXPECT_EQ(settings.Values("values"), (DeploySettings::Table{{"a", "1"}, {"b", "x=y"}}));

  const std::pair<const char*, const char*> mistakes[] = {{"server.hots=x", "no setting \"server.hots\""},
                                                          {"server.ai_port", "KEY=VALUE"},
                                                          {"server.ai_port=many", "a whole number"},
                                                          {"server.ai_port=70000", "1 to 65535"},
                                                          {"store.outcome=declined", "succeed, decline or unavailable"},
                                                          {R"(store.products={"a":"free"})", "prices"},
                                                          {"on=1", "true or false"},
                                                          {"device.id_key=short", "16 characters"},
                                                          {"site.url=file:///etc", "http"}};
  // Every assignment must be refused with a message that names the mistake.
  for (const auto& [assignment, message] : mistakes) {
    EXPECT_THAT([&] { settings.Assign(assignment); }, ThrowsMessage<SetupError>(HasSubstr(message)));
  }
  EXPECT_THAT([&] { settings.Override("{", "my.json"); }, ThrowsMessage<SetupError>(HasSubstr("my.json")));
  // Neither "many" nor 70000 replaced the 80 from the override.
  EXPECT_EQ(settings.Integer("server.ai_port"), 80);
}

}  // namespace
}  // namespace platform
