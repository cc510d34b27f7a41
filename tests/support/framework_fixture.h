#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/install.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace tests {

// An engine with the platform installed on an empty data folder. The zone is UTC, the culture "en-US", and the clock
// starts on Monday 2027-01-04 at 09:00 and moves only with frames and by hand.
class FrameworkFixture : public EngineFixture {
 public:
  ~FrameworkFixture() override;

 protected:
  FrameworkFixture();

  // Quits in order and starts again on the same data folder, at the same time and with the same settings and content.
  void Restart();

  // A date without a kind is local time.
  static void SetNow(platform::DateTime now);
  // Moves the clock without running a frame.
  static void AdvanceClock(platform::TimeSpan span);
  // Takes a value of TZ, such as "CST-8" or "CET-1CEST,M3.5.0,M10.5.0/3". The instant stays, its local reading moves.
  static void SetTimeZone(const char* zone);

  // Overrides a deploy setting with "KEY=VALUE".
  void Set(const std::string& assignment);
  // Puts a file in front of the packaged content, such as "tables/clientconfig.json". Do it before the first use.
  void WriteContent(const std::filesystem::path& relativePath, std::string_view text);
  void WriteTable(const std::string& name, std::string_view json) { WriteContent("tables/" + name + ".json", json); }

  // Runs frames until the condition holds, leaving other threads time to work. False after ten real seconds.
  [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition);

  const std::filesystem::path& DataDir() const { return options_.DataDir; }

 private:
  void Install();

  TempFolder folder_;
  platform::PlatformOptions options_;
};

}  // namespace tests
