/*
 * Plays effects and music through SDL_mixer as the `AudioDevice` service. An effect goes through a
 * list of decoded samples, looked up by path, onto one of a fixed number of voices; music has a
 * slot of its own, and a new track replaces the last. A voice only borrows its samples, so the
 * budget never removes any that are still playing. When the output cannot be opened, no service is
 * provided, and callers have to look for one before they use it.
 */
#include "engine/backend/speakers.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <list>
#include <ranges>

#include "engine/audio/audio_device.h"
#include "engine/backend/quiet_console.h"
#include "engine/backend/sdl_subsystem.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;
// About 17 seconds of sound.
constexpr std::size_t kDecodedBytesBudget = 3 << 20;

int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

struct Mixer {
  Mixer() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0)
      throw std::runtime_error(SDL_GetError());
    Mix_AllocateChannels(kVoices);
  }
  Mixer(const Mixer&) = delete;
  ~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
  }

  // As a member it starts before the constructor's body opens the device, and ends after the
  // destructor's body has closed it.
  SdlSubsystem audio{SDL_INIT_AUDIO, "no audio driver"};
};

// Effects are decoded when played, and the most recent are kept; music is streamed.
class Speakers final : public AudioDevice {
 public:
  ~Speakers() override { Mix_HaltMusic(); }

  void PlaySound(const std::filesystem::path& file, float fadeIn) override {
    Mix_Chunk* samples = Decoded(file);
    if (!samples) return;
    // With all voices busy the one that started longest ago gives way, as the calls below would
    // otherwise find no free voice and drop the new sound.
    if (Mix_GroupAvailable(kAnyVoice) < 0) Mix_HaltChannel(Mix_GroupOldest(kAnyVoice));
    if (fadeIn > 0) {
      Mix_FadeInChannel(kAnyVoice, samples, 0, Milliseconds(fadeIn));
    } else {
      Mix_PlayChannel(kAnyVoice, samples, 0);
    }
  }

  void StopSound(const std::filesystem::path& file) override {
    const auto sound = std::ranges::find(sounds_, file, &Sound::file);
    // One file can be heard on several voices, so the search goes on after a match.
    for (int voice = 0; sound != sounds_.end() && voice < kVoices; ++voice) {
      if (Mix_GetChunk(voice) == sound->samples.get()) Mix_HaltChannel(voice);
    }
  }

  void StopAllSounds() override { Mix_HaltChannel(kAnyVoice); }

  void PlayMusic(const std::filesystem::path& file, double from, float fadeIn) override {
    Mix_HaltMusic();  // The mixer would otherwise block until a fade has ended.
    music_.reset(Reported(Mix_LoadMUS(file.c_str()), file));
    if (music_) Mix_FadeInMusicPos(music_.get(), kForever, Milliseconds(fadeIn), from);
  }

  void StopMusic(float fadeOut) override { Mix_FadeOutMusic(Milliseconds(fadeOut)); }
  double MusicPosition() const override { return music_ ? std::max(0.0, Mix_GetMusicPosition(music_.get())) : 0; }
  void SetMusicMuted(bool muted) override { Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME); }

  void SetSuspended(bool suspended) override {
    suspended ? Mix_Pause(kAnyVoice) : Mix_Resume(kAnyVoice);
    suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  struct Sound {
    std::filesystem::path file;
    SdlHandle<Mix_Chunk, Mix_FreeChunk> samples;
  };

  Mix_Chunk* Decoded(const std::filesystem::path& file) {
    if (const auto known = std::ranges::find(sounds_, file, &Sound::file); known != sounds_.end()) {
      sounds_.splice(sounds_.begin(), sounds_, known);
    } else {
      // This runs before the new file is decoded, so the total can exceed the budget by that one
      // sound until the next file is decoded.
      ForgetOldSounds();
      // A file that fails keeps its entry with null samples, so it is reported once and not tried
      // again.
      sounds_.emplace_front(Sound{file}).samples.reset(Reported(Mix_LoadWAV(file.c_str()), file));
    }
    return sounds_.front().samples.get();
  }

  void ForgetOldSounds() {
    std::size_t bytes = 0;
    // Adds up sizes from the newest sound to the oldest. With sounds of 2, 0.8 and 0.5 MB the
    // third brings the sum to 3.3 MB, over the budget of 3, and goes unless a voice is playing it.
    sounds_.remove_if([&](const Sound& sound) {
      if (sound.samples) bytes += sound.samples->alen;
      return sound.samples && bytes > kDecodedBytesBudget && !IsPlaying(*sound.samples);
    });
  }

  static bool IsPlaying(const Mix_Chunk& samples) {
    // A voice remembers its last samples after they have ended, so the pointer alone does not
    // prove that they are playing.
    return std::ranges::any_of(std::views::iota(0, kVoices),
                               [&](int voice) { return Mix_Playing(voice) && Mix_GetChunk(voice) == &samples; });
  }

  template <class T>
  static T* Reported(T* loaded, const std::filesystem::path& file) {
    if (!loaded) Log::Error("cannot play {}: {}", file.string(), SDL_GetError());
    return loaded;
  }

  // Declared first to be destroyed last, because samples and music must be freed while the mixer
  // is still open.
  Mixer mixer_;
  // The most recently played first.
  std::list<Sound> sounds_;
  SdlHandle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

void OpenSpeakers() {
  try {
    const QuietConsole quiet;
    Services::Provide<AudioDevice>(std::make_unique<Speakers>());
  } catch (const std::runtime_error& error) {
    Log::Info("playing without sound: {}", error.what());
  }
}

}  // namespace engine
