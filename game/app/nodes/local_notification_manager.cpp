/*
 * Keeps a play reminder scheduled through the platform's notification service. Start sets up the
 * channel, subscribes to received notifications and, given permission, runs CheckStatus. That
 * function uses the id kept in the settings to learn what became of the last reminder, and calls
 * ScheduleNext when a new one is due. A mark stored per id records that a reminder has been
 * received, opened or seen as delivered.
 */
#include "game/app/nodes/local_notification_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/util/string_extention.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/notifications.h"

namespace ZtGame {
namespace {

using platform::DateTime;
using platform::NotificationChannel;
using platform::NotificationStatus;

struct NotificationTip {
  const char* title;
  const char* text;
};

constexpr std::array<NotificationTip, 3> kTips = {{
    {"Busy day?", "Why not relax and play Tovanji!"},
    {"The spirit is above matter.", "Exercise your mind in the wonderful games!"},
    {"Challenge your limits!", "Only 5% of the people can clear the later levels in one go."},
}};
constexpr char kLastIdKey[] = "LocalNotificationId";
constexpr char kChannelId[] = "channel_id";
constexpr char kGroupId[] = "Main";
constexpr int kFireHour = 18;
constexpr int kFirstSupportedAndroid = 13;

platform::NotificationService& Service() { return Services::Get<platform::NotificationService>(); }

// Packs the day into decimal digits, so that each day has its own id: year 2030, month 3 and day 7
// give 20300307.
int IdOfDay(DateTime day) { return day.Year() * 10000 + day.Month() * 100 + day.Day(); }
std::string MarkKey(int id) { return fmt::format("LN_{}", id); }
void MarkAsReached(int id) { LocalPrefsHelper::SetInt(MarkKey(id), 1); }

// Reads the third word of the system's name: "Android OS 12" gives 12, which is below 13 and too
// old. Other systems pass, and so does an Android whose third word is not a number, because the
// fallback is 13 itself.
bool IsSystemTooOld() {
  const std::vector<std::string> words = Split(platform::ThisDevice().OperatingSystem, " ");
  return words.size() > 2 && words[0] == "Android" &&
         StringExtention::ToInt32(words[2], kFirstSupportedAndroid) < kFirstSupportedAndroid;
}

void SetUpChannel() {
  // A known channel is left alone only if it is in the right group; otherwise it is registered
  // again.
  if (const auto known = Service().FindChannel(kChannelId); known && known->Group == kGroupId) return;
  Service().RegisterChannel({kGroupId, "Main notifications"},
                            {.Id = kChannelId,
                             .Name = "Default Channel",
                             .Description = "Generic notifications",
                             .Group = kGroupId,
                             .Importance = NotificationChannel::Level::High,
                             .CanBypassDnd = true,
                             .EnableLights = true,
                             .LockScreenVisibility = NotificationChannel::Visibility::Public});
}

// Before 18:00 the reminder is for the same day, afterwards for the next: at 17:59 it is due in a
// minute, at 18:00 in 24 hours.
void ScheduleNext() {
  const DateTime now = platform::DeviceNow();
  const DateTime fireTime = now.Date().AddDays(now.Hour() < kFireHour ? 0 : 1).AddHours(kFireHour);
  const NotificationTip& tip = Random::Element(kTips);
  // CheckStatus finds the reminder again by this id, possibly in a later session.
  LocalPrefsHelper::SetInt(kLastIdKey, IdOfDay(fireTime));
  Service().Send({.Id = IdOfDay(fireTime),
                  .Channel = kChannelId,
                  .Title = tip.title,
                  .Text = tip.text,
                  .SmallIcon = "icon_small",
                  .LargeIcon = "icon_large",
                  .Rgb = 0x0000FF,
                  .FireTime = fireTime});
}

// Clears a reminder that has been delivered, and schedules the next unless one is outstanding.
void CheckStatus() {
  // With no id stored yet, the status of today's id is asked for.
  const int id = LocalPrefsHelper::GetInt(kLastIdKey, IdOfDay(platform::DeviceNow()));
  const NotificationStatus status = Service().Status(id);
  if (status == NotificationStatus::Scheduled || status == NotificationStatus::Unavailable) return;
  if (status == NotificationStatus::Delivered) {
    Service().Cancel(id);
    // The mark keeps a reminder that was already received or opened from being logged as delivered
    // too.
    if (LocalPrefsHelper::GetInt(MarkKey(id)) <= 0) LogEventHelper::LogEvent("local_notification_delivered");
    MarkAsReached(id);
  }
  ScheduleNext();
}

}  // namespace

void LocalNotificationManager::OnFirstFrame() {
  if (IsSystemTooOld()) return;
  // A failure here costs the player only the reminders, not the rest of the start-up.
  try {
    Start();
  } catch (const std::exception& error) {
    Log::Warning("There will be no reminders: {}", error.what());
  }
}

void LocalNotificationManager::Start() {
  SetUpChannel();
  Service().Received.Connect(this, [](const platform::Notification& notification) {
    // Marked before CheckStatus runs, so that this reminder is logged as received and not also as
    // delivered.
    MarkAsReached(notification.Id);
    LogEventHelper::LogEvent("local_notification_received");
    CheckStatus();
  });
  if (Service().HasPermission()) return CheckStatus();
  // The answer may come after this component has gone, so its lifetime is captured and checked
  // first.
  Service().RequestPermission([self = Lifetime(this)](platform::PermissionAnswer answer) {
    if (answer == platform::PermissionAnswer::Granted && !self.IsOver()) Guarded("reminder", CheckStatus);
  });
}

void LocalNotificationManager::OnAppFocus(bool focused) {
  if (const std::optional<int> id = Service().OpenedFrom(); focused && id) MarkAsReached(*id);
}

}  // namespace ZtGame
