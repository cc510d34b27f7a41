/*
 * Turns requests by name into calls on the audio device, using a table of files that is read once.
 * Each request updates the state here whether or not a device exists. A music's name is either
 * current or, once paused, a key in the table of positions; PauseMusic and PlayMusic move it
 * between the two, and StopMusic removes it from both.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Looked up for each call and not kept, so null simply means that there is no device at that
// moment.
AudioDevice* Device() { return Services::Find<AudioDevice>(); }

}  // namespace

Audio::Audio() {
  // If two files share a stem, the first one listed is kept.
  for (std::filesystem::path& file : ContentFiles::List("audio", ".ogg")) files_.emplace(file.stem().string(), file);
}

const std::filesystem::path* Audio::FindFile(std::string_view name) const {
  if (const auto entry = files_.find(name); entry != files_.end()) return &entry->second;
  Log::Error("there is no sound \"{}\"", name);
  return nullptr;
}

void Audio::PlaySound(std::string_view name, float fadeInSeconds) {
  const auto* file = FindFile(name);
  if (!file || soundMuted_) return;
  // Copies that start together would add up to one sound many times too loud.
  const auto [last, isFirst] = lastPlayedFrames_.try_emplace(std::string(name));
  // A new entry holds 0, which would look like a repeat in frame 0; isFirst lets that first
  // request through.
  if (std::exchange(last->second, Time::Frame()) == Time::Frame() && !isFirst) return;
  if (Device()) Device()->PlaySound(*file, fadeInSeconds);
  onPlayed.Emit(last->first);
}

void Audio::StopSound(std::string_view name) {
  const auto* file = FindFile(name);
  // Forgets the frame, so a sound that was stopped can start again within the same frame.
  lastPlayedFrames_.erase(std::string(name));
  if (file && Device()) Device()->StopSound(*file);
}

void Audio::PlayMusic(std::string_view name, float fadeInSeconds) {
  const auto* file = FindFile(name);
  if (!file || music_ == name) return;
  music_ = name;
  // Takes the saved position out of the table. Without one the handle is empty and the music
  // starts at 0.
  const auto paused = pausedAt_.extract(music_);
  // The device is told even while music is muted, so that unmuting finds the right piece; only the
  // signal is held back.
  if (Device()) Device()->PlayMusic(*file, paused ? paused.mapped() : 0, fadeInSeconds);
  if (!musicMuted_) onPlayed.Emit(music_);
}

void Audio::PauseMusic(std::string_view name) {
  if (music_.empty() || music_ != name) return;
  // The position is read before the device is stopped below. The exchange clears the current name
  // and uses the old one as the key.
  pausedAt_[std::exchange(music_, {})] = Device() ? Device()->MusicPosition() : 0;
  if (Device()) Device()->StopMusic(0);
}

void Audio::StopMusic(std::string_view name, float fadeOutSeconds) {
  // Done before the check, so that a paused music that is not the current one is forgotten too.
  pausedAt_.erase(std::string(name));
  if (music_ != name) return;
  music_.clear();
  if (Device()) Device()->StopMusic(fadeOutSeconds);
}

void Audio::SetSoundMuted(bool muted) {
  soundMuted_ = muted;
  if (muted && Device()) Device()->StopAllSounds();
}

void Audio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  if (Device()) Device()->SetMusicMuted(muted);
}

}  // namespace engine
