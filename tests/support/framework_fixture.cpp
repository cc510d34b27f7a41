/*
 * Installs the platform on a temporary folder with fixed time, zone, culture and memory, so
 * results do not depend on the machine. The options outlive a restart: Restart and Set record in
 * them what the next Install has to bring back.
 */
#include "tests/support/framework_fixture.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/content_files.h"
#include "engine/core/random.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/stepped_clock.h"

namespace tests {
namespace {

// Throws std::bad_cast if the installed clock is not a stepped one.
platform::SteppedClock& Clock() { return dynamic_cast<platform::SteppedClock&>(platform::TheClock()); }

}  // namespace

FrameworkFixture::FrameworkFixture()
    : options_{
          .DataDir = folder_.Path() / "data", .SteppedFrom = platform::DateTime(2027, 1, 4, 9), .OpenLinks = false} {
  // Set before the platform starts, so nothing reads the machine's zone.
  SetTimeZone("UTC0");
  Install();
}

// The game saves while it quits, so it must end before its folder does.
FrameworkFixture::~FrameworkFixture() { engine::ShutDownEngine(); }

void FrameworkFixture::Install() {
  // Runs on every start, so a restarted engine finds the test's files again.
  engine::ContentFiles::AddRoot(folder_.Path() / "content");
  platform::InstallPlatform(options_);
  platform::Device& device = platform::ThisDevice();
  device.CultureName = "en-US";
  device.Language = platform::LanguageOfCulture(device.CultureName);
  device.FixedAvailableMemory = int64_t{4} << 30;
}

void FrameworkFixture::Restart() {
  // The time and the next random number are taken while the old engine still exists. Seeding from
  // the old stream keeps the run repeatable without replaying the same numbers.
  options_.SteppedFrom = Clock().UtcNow();
  const uint64_t seed = engine::Random::Stream().Next();
  engine::ShutDownEngine();
  engine::Random::Seed(seed);
  Install();
}

void FrameworkFixture::SetNow(platform::DateTime now) { Clock().Set(now); }
void FrameworkFixture::AdvanceClock(platform::TimeSpan span) { Clock().Advance(span); }

void FrameworkFixture::SetTimeZone(const char* zone) {
  ::setenv("TZ", zone, 1);
  ::tzset();
}

void FrameworkFixture::Set(const std::string& assignment) {
  // Assign throws on a bad setting, so only accepted ones are remembered for a restart.
  platform::Deploy().Assign(assignment);
  options_.Assignments.push_back(assignment);
}

void FrameworkFixture::WriteContent(const std::filesystem::path& relativePath, std::string_view text) {
  platform::WriteFileAtomically(folder_.Path() / "content" / relativePath, text);
}

bool FrameworkFixture::StepUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  // Measured in real time, because the platform's clock moves only with frames and by hand.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    // Gives network and worker threads time to progress between frames.
    std::this_thread::sleep_for(200us);
  }
  return true;
}

}  // namespace tests
