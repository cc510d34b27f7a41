/*
 * Checks the line files that analytics and crash reports are appended to, by reading them back
 * from a temporary folder while the writer is still alive.
 */
#include "platform/reporting/local_reporting.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

TEST(LocalAnalytics, WritesOneJsonLineForEachEventOrException) {
  const tests::TempFolder folder;
  // The test does not create the subfolder, so the writer has to.
  LocalAnalytics analytics(folder.Path() / "reports");
  analytics.LogEvent("plain", {});
  analytics.LogEvent("rich", std::vector<AnalyticsParameter>{{"n", 3}, {"text", "a\nb"}});
  analytics.SetCustomKey("level", "7");
  analytics.LogException("boom");

  // In the raw string \n is a backslash and a letter: a line break in a value stays escaped, so
  // each record keeps to one line.
  EXPECT_EQ(ReadFile(folder.Path() / "reports/analytics.jsonl"),
            R"({"event":"plain"})"
            "\n"
            R"({"event":"rich","parameters":{"n":3,"text":"a\nb"}})"
            "\n");
  EXPECT_EQ(ReadFile(folder.Path() / "reports/crashes.jsonl"), R"({"exception":"boom","keys":{"level":"7"}})"
                                                               "\n");
}

TEST(LocalAnalytics, KeepsTheNewestLinesWithinTwiceTheCap) {
  const tests::TempFolder folder;
  LocalAnalytics analytics(folder.Path());
  // About 1.5 million bytes of events in all.
  for (int i = 0; i < 300; ++i) analytics.LogEvent(std::string(5000, 'x'), {});
  analytics.LogEvent("last", {});

  std::uintmax_t total = 0;
  // Counts every file in the folder, so lines moved out of the current file are included.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
  EXPECT_LE(total, 2 * JsonLinesFile::kDefaultCap);
  EXPECT_THAT(*ReadFile(folder.Path() / "analytics.jsonl"), testing::EndsWith("\"last\"}\n"));
}

}  // namespace
}  // namespace platform
