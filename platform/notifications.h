#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/date_time.h"

namespace platform {

struct NotificationGroup {
  std::string Id;
  std::string Name;
};

struct NotificationChannel {
  enum class Level { Low = 2, Default = 3, High = 4 };
  enum class Visibility { Private = 0, Public = 1 };

  std::string Id;
  std::string Name;
  std::string Description;
  std::string Group;
  Level Importance = Level::Default;
  bool CanBypassDnd = false;
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  Visibility LockScreenVisibility = Visibility::Private;
};

struct Notification {
  int Id = 0;
  std::string Channel;
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  uint32_t Rgb = 0;
  DateTime FireTime;
};

enum class NotificationStatus { Unavailable = -1, Absent = 0, Scheduled = 1, Delivered = 2 };
enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// Reminders that the system shows at a set time.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual bool HasPermission() const = 0;
  virtual void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) = 0;

  virtual std::optional<NotificationChannel> FindChannel(std::string_view id) const = 0;
  virtual void RegisterChannel(const NotificationGroup& group, const NotificationChannel& channel) = 0;

  // Replaces any notification of the same id.
  virtual void Send(const Notification& notification) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Cancel(int id) = 0;
  // The id of the notification that the player tapped to open the game.
  virtual std::optional<int> OpenedFrom() const = 0;

  // A notification fell due while the game was running.
  engine::Signal<const Notification&> Received;
};

}  // namespace platform
