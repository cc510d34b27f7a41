/*
 * Pins down the results of the formatting, version, text, date and link helpers, with inputs
 * chosen at the edges where a rule changes. Tables of pairs hold an actual value and the expected
 * one. The date tests depend on the fixture's clock, which stands on the morning of 4 January
 * 2027, and some of them set the time zone themselves.
 */
#include "framework/util/utility.h"

#include <gmock/gmock.h>

#include "framework/util/date_helper.h"
#include "framework/util/string_extention.h"
#include "platform/device.h"
#include "platform/link_opener.h"
#include "tests/support/framework_fixture.h"

namespace ZtFramework {
namespace {

using namespace Utility;
using namespace DateHelper;
using platform::TimeSpan;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Utilities = tests::FrameworkFixture;

TEST_F(Utilities, FormatsForPlayers) {
  const auto seconds = [](int count) { return FormatGameTime(TimeSpan::FromSeconds(count)); };
  // Grouping stops at a million million, and negative numbers are left as they are. The short
  // Indian forms cut instead of rounding: 159,999 / 100,000 gives 1.59L and 12,345,678 /
  // 10,000,000 gives 1.23Cr. A time shows its largest unit and what follows, with the smaller ones
  // in two digits: 93,780 seconds are 86,400 + 7,200 + 180, so 1d 02h 03m. The time to the end of
  // the day relies on the clock standing at about nine. Only angle brackets with something between
  // them count as a tag.
  const std::pair<std::string, const char*> cases[] = {{NumberSystemFormat(999), "999"},
                                                       {NumberSystemFormat(-5000), "-5000"},
                                                       {NumberSystemFormat(1'002'003, "."), "1.002.003"},
                                                       {NumberSystemFormat(999'999'999'999), "999,999,999,999"},
                                                       {NumberSystemFormat(1'000'000'000'000), "1000000000000"},
                                                       {IndianNumberFormat(99'999, true), "99,999"},
                                                       {IndianNumberFormat(100'000, true), "1L"},
                                                       {IndianNumberFormat(159'999, true), "1.59L"},
                                                       {IndianNumberFormat(12'345'678, true), "1.23Cr"},
                                                       {IndianNumberFormat(2'500'000'000, true), "2.5B"},
                                                       {IndianNumberFormat(5'000'000, false), "5,000,000"},
                                                       {seconds(93'780), "1d 02h 03m"},
                                                       {seconds(3600), "1h 00m"},
                                                       {seconds(61), "1m 01s"},
                                                       {seconds(59), "59s"},
                                                       {seconds(0), ""},
                                                       {FormatGameTime(GetEndOfDay()), "14h 59m"},
                                                       {RemoveMarkupTags("<b>a</b> <> b < c"), "a <> b < c"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Utilities, VersionsCompareByPartsAndAShorterOneIsOlder) {
  // Parts compare as numbers, so 10 is above 9 although it sorts lower as text, and a leading zero
  // makes no difference.
  EXPECT_EQ(CompareTwoVersion("1.2.10", "1.2.9"), 1);
  EXPECT_EQ(CompareTwoVersion("1.2", "1.2.0"), -1);
  EXPECT_EQ(CompareTwoVersion("1.02", "1.2"), 0);
  EXPECT_THROW(CompareTwoVersion("1.x", "1.2"), std::invalid_argument);
  // The major part counts 100,000,000,000 and the minor one 1,000,000,000, with the last added as
  // it is: 1.2.3 gives 102,000,000,003. All three parts are needed.
  EXPECT_EQ(Int64Version("1.2.3"), 102'000'000'003);
  EXPECT_THROW(Int64Version("1.2"), std::invalid_argument);
}

TEST_F(Utilities, TextIsConverted) {
  // Empty items are dropped, while unreadable ones stay as 0 and keep their place. The last item
  // is one above the largest 32-bit int, so it counts as unreadable.
  EXPECT_THAT(StringExtention::ToIntArray("1,, +2,x,2147483648", ","), ElementsAre(1, 2, 0, 0));
  // Many parsers accept this word as a number; here it gives the fallback.
  EXPECT_EQ(ToDouble("nan", 3), 3);
  EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Lengths 0 to 3 cover each amount of padding: none, two signs, one sign and none again.
  for (const char* text : {"", "f", "fo", "foo"})
    EXPECT_EQ(StringExtention::DecodeBase64(StringExtention::EncodeBase64(text)), text);
  // In turn: a length that is no multiple of four, too much padding, data after the padding, and
  // characters outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!!g"})
    EXPECT_THROW(StringExtention::DecodeBase64(text), std::invalid_argument) << text;
}

TEST_F(Utilities, DaysAreComparedWithTheirYears) {
  EXPECT_TRUE(IsInToday(DateTime(2027, 1, 4, 23, 59).ToBinary()));
  EXPECT_FALSE(IsInToday(DateTime(2026, 1, 4, 9).ToBinary()));
  // Just two hours apart, but on neighbouring calendar days across the new year. The next pair has
  // neighbouring days of the year and is 366 days apart.
  EXPECT_TRUE(IsTwoDayDifferent(DateTime(2026, 12, 31, 23).ToBinary(), DateTime(2027, 1, 1, 1).ToBinary(), 1));
  EXPECT_FALSE(IsTwoDayDifferent(DateTime(2026, 1, 1).ToBinary(), DateTime(2027, 1, 2).ToBinary(), 1));
}

TEST_F(Utilities, UnixStampsCountFromTheLocalEpoch) {
  // In this notation the sign is reversed: -8 means eight hours ahead of UTC, so the Unix epoch is
  // 08:00 local time. With true the stamp is in milliseconds, hence 10,000 for ten seconds.
  SetTimeZone("CST-8");
  EXPECT_EQ(ConvertToUnixTimestamp({1970, 1, 1, 8, 0, 10}, true), 10'000);
  EXPECT_EQ(GetDateTime("10"), DateTime(1970, 1, 1, 8, 0, 10));
  EXPECT_EQ(GetTimeStamp(DateTime(1970, 1, 1, 8).AddSeconds(2.5)), 2);
  SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTime summer(2027, 7, 1);
  // The stamp counts from the local time of the epoch, which has the winter offset of one hour. In
  // July the zone is two hours ahead, so the stamp is 3600 above the real Unix time. The way back
  // uses the same offset and is exact.
  EXPECT_EQ(ConvertToUnixTimestamp(summer) - summer.ToUnixSeconds(), 3600);
  EXPECT_EQ(ConvertFromUnixTimestamp(ConvertToUnixTimestamp(summer)), summer);
}

TEST_F(Utilities, CalendarQuestions) {
  const DateTime sunday(2024, 1, 7, 10, 30);
  // The ordinary week starts on Sunday and the CN week on Monday, so this Sunday opens one and
  // closes the other. The week functions keep the time of day, while the month function drops it.
  // 1900 was no leap year. Text in a form that is not accepted gives the fallback, or an empty
  // date without one.
  const std::pair<DateTime, DateTime> cases[] = {{GetFirstDayOfWeek(sunday), sunday},
                                                 {GetLastDayOfWeek(sunday), sunday.AddDays(6)},
                                                 {GetFirstDayOfCNWeek(sunday), sunday.AddDays(-6)},
                                                 {GetLastDayOfCNWeek(sunday), sunday},
                                                 {GetLastDayOfMonth({2024, 1, 31, 5}), {2024, 1, 31}},
                                                 {GetLastDayOfMonth({1900, 2, 1}), {1900, 2, 28}},
                                                 {ConvertStringToDate("2024/1/7 10:30"), sunday},
                                                 {ConvertStringToDate("2024-01-05T10:20", sunday), sunday},
                                                 {ConvertStringToDate("2024-1"), {}}};
  for (const auto& [date, expected] : cases) EXPECT_EQ(date.ToString(), expected.ToString());
  // The two week functions number the same day differently, so they cannot be exchanged.
  EXPECT_EQ(GetWeekOfYear(sunday), 1);
  EXPECT_EQ(GetWeekIndexOfYearFromNow(sunday), 2);
  EXPECT_EQ(GetWeekNumberOfDay(sunday), "7");
  // The format has an unclosed quote, so the default form is used.
  EXPECT_EQ(ConvertDateToString(sunday, "'open"), "1/7/2024");
  EXPECT_FALSE(IsDateTime("1800-1-1"));
}

TEST_F(Utilities, LinksGoToTheDeployedAddressOrElseToAPageOfTheGame) {
  // No address is set yet, so each call opens a page that comes with the game.
  for (const auto open : {OpenPrivacyPolicy, OpenTermsOfService, OpenAccountDeletion, OpenAppStore}) open();
  Set("links.store_url=https://store.example/details");
  Set("links.support_email=help@example.org");
  // The comma and the line break must not reach the mail subject as they are: the comma arrives as
  // an encoded # sign.
  platform::ThisDevice().Name = "a,b\n";
  OpenAppStore();
  EXPECT_TRUE(ContactUs());
  EXPECT_THAT(
      platform::Links().History(),
      ElementsAre(EndsWith("privacy.html"), EndsWith("terms.html"), EndsWith("delete_account.html"),
                  EndsWith("about.html"), "https://store.example/details?id=org.tovanji.game",
                  ::testing::StartsWith("mailto:help@example.org?subject=a%23b%20%3ATovanji%20Feedback&body=%0A")));
  // A culture name without a region part has no country to give.
  platform::ThisDevice().CultureName = "x";
  EXPECT_EQ(GetCountryCode(), "");
}

}  // namespace
}  // namespace ZtFramework
