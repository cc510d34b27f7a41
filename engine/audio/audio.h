#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"

namespace engine {

// Sound effects and one looping music at a time, named by the stems of their files in `audio/`.
// Without an `AudioDevice` it keeps its state and stays silent. An unknown name is logged as an error even then.
class Audio : public Singleton<Audio> {
 public:
  Audio();

  bool Has(std::string_view name) const { return files_.contains(name); }

  // Plays over whatever else sounds. Asked for again within one frame, it is still played once.
  void PlaySound(std::string_view name, float fadeInSeconds = 0);
  void StopSound(std::string_view name);

  // Takes the place of the current music. One that was paused goes on where it was; one that plays is left alone.
  void PlayMusic(std::string_view name, float fadeInSeconds = 0);
  // Silences the music, if it is the current one, and keeps its place for the next `PlayMusic`.
  void PauseMusic(std::string_view name);
  // Ends the music, playing or paused.
  void StopMusic(std::string_view name, float fadeOutSeconds = 0);
  // Empty when none plays. Muting does not change it.
  const std::string& CurrentMusic() const { return music_; }

  bool IsSoundMuted() const { return soundMuted_; }
  void SetSoundMuted(bool muted);
  bool IsMusicMuted() const { return musicMuted_; }
  void SetMusicMuted(bool muted);

  // Fires with the name of each sound or music that starts unmuted, with or without a device.
  Signal<const std::string&> onPlayed;

 private:
  const std::filesystem::path* FindFile(std::string_view name) const;

  NameMap<std::filesystem::path> files_;
  NameMap<std::int64_t> lastPlayedFrames_;
  NameMap<double> pausedAt_;
  std::string music_;
  bool soundMuted_ = false;
  bool musicMuted_ = false;
};

}  // namespace engine
