#pragma once

#include <string>

namespace ZtFramework {

inline constexpr double kMicrosPerUnit = 1'000'000;

// Adds a payment to a stored sum, which is reported and starts again whenever it reaches a hundredth.
void TroasFirebaseAdRevenueEvent(double value, const std::string& currency);

// Adds a payment to today's total and reports each remotely configured threshold that this crosses, lowest first.
void TcpaFirebaseAdRevenueEvent(double value, const std::string& currency);

}  // namespace ZtFramework
