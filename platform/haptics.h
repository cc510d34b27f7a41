#pragma once

namespace platform {

enum class HapticPattern { Selection, RigidImpact, HeavyImpact };

// The device's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Does nothing while switched off.
  void Play(HapticPattern pattern) {
    if (enabled_) PlayPattern(pattern);
  }
  // A plain vibration, which the switch does not govern. It never fails.
  virtual void Vibrate(int milliseconds) = 0;

 private:
  virtual void PlayPattern(HapticPattern pattern) = 0;

  bool enabled_ = true;
};

// A desktop has no motor.
class NoHaptics final : public Haptics {
 public:
  void Vibrate(int) override {}

 private:
  void PlayPattern(HapticPattern) override {}
};

Haptics& TheHaptics();

}  // namespace platform
