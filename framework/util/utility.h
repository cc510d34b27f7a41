#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

// Small functions used everywhere. "Now" and "today" are those of the tamper-resistant clock.
namespace ZtFramework::Utility {

// The reference size for text bitmaps, which is not that of the interface.
inline constexpr float DESIGN_WIDTH = 1080;
inline constexpr float DESIGN_HEIGHT = 1920;
inline constexpr char PlayGameNumsKey[] = "PlayGameNums";

// Text and numbers.

int64_t ToLong(std::string_view text, int64_t defaultValue = 0);
double ToDouble(std::string_view text, double defaultValue = 0);
float ToFloat(std::string_view text, float defaultValue = 0);
inline bool ToBool(int value) { return value == 1; }
// Ids of 0 or below stand for no item.
inline bool IsValidConfigId(int64_t id) { return id > 0; }
// Halves round upwards.
float Round(float value);
// From [0, 1).
float GetRandomFloat();
// The numbers 0 to sourceCount - 1 shuffled, with a 1 at each position that the first chosenCount of them name.
std::vector<int> GetRandomFromTwoNumber(int sourceCount, int chosenCount);
std::string RemoveMarkupTags(std::string_view text);
// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

// 1 when `remote` is the newer dotted version, -1 when it is the older; "1.2" is older than "1.2.0".
// Both version functions throw std::invalid_argument for a part that is not a number.
int CompareTwoVersion(std::string_view remote, std::string_view local);
int64_t Int64Version(std::string_view version);

// Formats shown to players.

// Groups of three digits, from a thousand to below a million million.
std::string NumberSystemFormat(int64_t number, std::string_view separator = ",");
// Abbreviates to lakh, crore and billion: "1.23L", "2.5Cr", "1B".
std::string IndianNumberFormat(int64_t number, bool abbreviate);
// "1d 02h 03m", "2h 03m", "3m 04s" or "4s"; empty when no time is left.
std::string FormatGameTime(platform::TimeSpan span);
std::string FormatGameTime(int64_t binaryEndDate);

// Time.

// Today at 23:59:59, as a binary date.
int64_t GetEndOfDay();
bool IsInToday(int64_t binaryDate);
// Whether the end falls exactly `days` calendar days after the start.
bool IsTwoDayDifferent(int64_t binaryStart, int64_t binaryEnd, int days);
// By the week rule of the device's culture.
int GetWeekIndexOfYearFromNow(platform::DateTime date);
// Seconds from 1970-01-01 08:00 to the date's reading, which is unix time only in the servers' zone.
int GetTimeStamp(platform::DateTime date);
platform::DateTime GetDateTime(int64_t unixSeconds);
// Throws std::invalid_argument for text that is not a number.
platform::DateTime GetDateTime(std::string_view unixSeconds);

// The device.

// The full path of a folder in the private folder, created when missing.
std::string CacheDirectory(std::string_view folder);
int64_t GetAvailableMemory();
// True when the limit is the lower of the two, that is when at least that much memory is available.
bool CheckMemoryIsLower(int limitMegabytes);
// 0 offline, 4 over carrier data, 128 over a local network.
int GetNetworkReachabilityType();
// The last two letters of the culture's name; empty when it is shorter.
std::string GetCountryCode();
std::string GetPlayerIp();
// Without line breaks and with "#" for ",".
std::string DeviceName();
// Whether an application of that identifier is installed.
bool CheckHaveApp(std::string_view packageName);

// Links. Where no address is deployed, each opens a page that ships with the game.

void OpenAppStore();
void OpenFacebook();
void OpenPrivacyPolicy();
void OpenTermsOfService();
void OpenAccountDeletion();
// Starts a mail to the support address and answers whether that worked.
bool ContactUs();

}  // namespace ZtFramework::Utility
