#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/notifications.h"

namespace platform {

// Keeps notifications in a file and shows them while the game runs. One that fell due while the game was closed
// counts as delivered, as if it were waiting in a tray.
class LocalNotifications final : public NotificationService, public engine::Object {
 public:
  explicit LocalNotifications(std::filesystem::path file);

  bool HasPermission() const override { return true; }
  void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) override {
    onAnswer(PermissionAnswer::Granted);
  }
  std::optional<NotificationChannel> FindChannel(std::string_view id) const override;
  void RegisterChannel(const NotificationGroup& group, const NotificationChannel& channel) override;
  void Send(const Notification& notification) override;
  NotificationStatus Status(int id) const override;
  void Cancel(int id) override;
  std::optional<int> OpenedFrom() const override { return std::nullopt; }

 private:
  struct Entry {
    Notification notification;
    bool delivered = false;
  };

  void Load();
  void Save() const;
  void DeliverDue();

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::map<int, Entry> entries_;
};

}  // namespace platform
