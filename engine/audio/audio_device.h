#pragma once

#include <filesystem>

namespace engine {

// What makes the noise. Times are seconds.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void PlaySound(const std::filesystem::path& file, float fadeIn) = 0;
  virtual void StopSound(const std::filesystem::path& file) = 0;
  virtual void StopAllSounds() = 0;

  // Loops the file in place of the music before.
  virtual void PlayMusic(const std::filesystem::path& file, double from, float fadeIn) = 0;
  virtual void StopMusic(float fadeOut) = 0;
  virtual double MusicPosition() const = 0;
  virtual void SetMusicMuted(bool muted) = 0;

  // Holds everything while the application is in the background.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace engine
