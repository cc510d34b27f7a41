#include "platform/time_span.h"

#include <algorithm>
#include <cmath>

namespace platform {

TimeSpan TimeSpan::Scaled(double count, int64_t ticksPerUnit) {
  if (std::isnan(count)) return {};
  const int64_t mostUnits = (int64_t{1} << 62) / ticksPerUnit - 1;
  const auto limit = static_cast<double>(mostUnits);
  // Whole units are multiplied as integers: a double cannot hold the ticks of a few decades exactly.
  double whole = 0;
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                  std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

}  // namespace platform
