/*
 * Keeps a UTC time that later changes to the device's clock do not move. The constructor fixes the
 * moment of boot, either from the anchor in the settings or, when that does not fit this boot,
 * from the wall clock. Checkpoint saves the anchor, so a later start in the same boot takes up the
 * same moment.
 */
#include "platform/system_clock.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/settings_store.h"

namespace platform {
namespace {

// Holds the boot's id, the trusted time of that boot and the time since it at the last checkpoint.
constexpr std::string_view kAnchorKey = "clock_anchor";

TimeSpan ReadClock(clockid_t clock) {
  constexpr int kNanosecondsPerTick = 100;
  timespec time{};
  clock_gettime(clock, &time);
  return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

}  // namespace

TimeSources TimeSources::OfThisMachine() {
  TimeSources sources{.wallClock = [] { return DateTime::FromUnixSeconds(0) + ReadClock(CLOCK_REALTIME); },
                      .sinceBoot = [] { return ReadClock(CLOCK_BOOTTIME); }};
  // If this cannot be read the id stays empty, and an anchor saved with it is one word short and
  // gets rejected.
  std::ifstream("/proc/sys/kernel/random/boot_id") >> sources.bootId;
  return sources;
}

SystemClock::SystemClock(SettingsStore& store, TimeSources sources) : store_(store), sources_(std::move(sources)) {
  std::istringstream anchor(store_.GetString(kAnchorKey));
  std::string bootId;
  int64_t bootTicks = 0;
  int64_t upTicks = 0;
  // An empty or malformed anchor fails the extraction and counts as another boot.
  const bool sameBoot =
      anchor >> bootId >> bootTicks >> upTicks && bootId == sources_.bootId && upTicks <= sources_.sinceBoot().Ticks();
  bootTime_ =
      sameBoot ? DateTime::FromTicks(bootTicks, DateTimeKind::Utc) : sources_.wallClock() - sources_.sinceBoot();
}

void SystemClock::Checkpoint() {
  std::ostringstream anchor;
  anchor << sources_.bootId << ' ' << bootTime_.Ticks() << ' ' << sources_.sinceBoot().Ticks();
  store_.SetString(kAnchorKey, anchor.str());
}

}  // namespace platform
