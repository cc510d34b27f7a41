/*
 * Keeps reminders by id in memory, mirrors them to a JSON file and shows those that fall due while
 * it runs. The constructor loads the file and starts a periodic check, DeliverDue, which marks due
 * entries as delivered, shows them and emits Received. Send and Cancel rewrite the whole file.
 * Whether an entry was delivered is not stored but worked out from its time on loading.
 */
#include "platform/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/task/streams.h"
#include "platform/clock.h"
#include "platform/damaged_file.h"
#include "platform/files.h"
#include "platform/system_notice.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr float kCheckPeriod = 1;

// Both sides are compared in UTC, since fire times may be local. A time equal to now counts as
// due.
bool IsDue(const Notification& notification) {
  return notification.FireTime.ToUniversalTime() <= TheClock().DeviceUtcNow();
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {
  try {
    Load();
  } catch (const std::exception& error) {
    SetDamagedFileAside(file_, error.what());
  }
  engine::EveryPeriod(this, kCheckPeriod, [this] { DeliverDue(); }, engine::TimeMode::Real);
}

std::optional<NotificationChannel> LocalNotifications::FindChannel(std::string_view id) const {
  const auto found = std::ranges::find(channels_, id, &NotificationChannel::Id);
  return found == channels_.end() ? std::nullopt : std::optional(*found);
}

void LocalNotifications::RegisterChannel(const NotificationGroup&, const NotificationChannel& channel) {
  // Keeps ids unique: registering a known one replaces it. Channels live in memory only, and the
  // group is not used.
  std::erase_if(channels_, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
  channels_.push_back(channel);
}

void LocalNotifications::Send(const Notification& notification) {
  // The new entry starts undelivered, so sending an id again makes it fire again, at the next
  // check if its time has passed.
  entries_[notification.Id] = {notification};
  Save();
}

NotificationStatus LocalNotifications::Status(int id) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return NotificationStatus::Absent;
  return found->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
  if (entries_.erase(id) > 0) Save();
}

void LocalNotifications::Load() {
  for (const Json& stored : Json::parse(ReadFile(file_).value_or("[]"))) {
    const Notification notification{.Id = stored.at("id"),
                                    .Channel = stored.at("channel"),
                                    .Title = stored.at("title"),
                                    .Text = stored.at("text"),
                                    .FireTime = DateTime::FromUnixSeconds(stored.at("time")).ToLocalTime()};
    // An entry already due is marked delivered here, which keeps DeliverDue from showing it.
    entries_[notification.Id] = {notification, IsDue(notification)};
  }
}

void LocalNotifications::Save() const {
  Json stored = Json::array();
  for (const auto& [id, entry] : entries_) {
    const Notification& notification = entry.notification;
    stored.push_back({{"id", id},
                      {"channel", notification.Channel},
                      {"title", notification.Title},
                      {"text", notification.Text},
                      {"time", notification.FireTime.ToUnixSeconds()}});
  }
  engine::Guarded("storing the reminders", [&] { WriteFileAtomically(file_, stored.dump(2)); });
}

void LocalNotifications::DeliverDue() {
  // Listeners may send and cancel, so they are called after the walk.
  std::vector<Notification> due;
  for (auto& [id, entry] : entries_) {
    if (entry.delivered || !IsDue(entry.notification)) continue;
    // Set before the listeners run, so that Status tells them Delivered and a later check skips
    // the entry.
    entry.delivered = true;
    due.push_back(entry.notification);
  }
  for (const Notification& notification : due) {
    ShowSystemNotice(notification.Title, notification.Text);
    Received.Emit(notification);
  }
}

}  // namespace platform
