/*
 * Passes the game's sounds and music to the engine's Audio by name. OnCreate applies the stored
 * switches and then listens for mute events, which change both the audio and the stored setting.
 * The fade-in of each sound and the music continued last are remembered between calls, and later
 * plays, pauses and resumes go by them.
 */
#include "framework/audio/game_audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_prefs_helper.h"

namespace ZtFramework {
namespace {

constexpr float kMusicFadeIn = 0.3f;

}  // namespace

void GameAudioManager::OnCreate() {
  Audio& audio = Audio::Instance();
  // The settings store "on" while Audio takes "muted", hence the negation here and in the
  // listeners. With nothing stored, sound and music are both on.
  audio.SetSoundMuted(!LocalPrefsHelper::GetBool(LocalPrefKeys::KEY_SETTING_SOUND, true));
  audio.SetMusicMuted(!LocalPrefsHelper::GetBool(LocalPrefKeys::KEY_SETTING_MUSIC, true));
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtBaseEventType::E_NOTIFY_SOUND_MUTE_CHANGED, this, [](bool muted) {
    Audio::Instance().SetSoundMuted(muted);
    LocalPrefsHelper::SetBool(LocalPrefKeys::KEY_SETTING_SOUND, !muted);
  });
  events.AddListener(ZtBaseEventType::E_NOTIFY_MUSIC_MUTE_CHANGED, this, [](bool muted) {
    Audio::Instance().SetMusicMuted(muted);
    LocalPrefsHelper::SetBool(LocalPrefKeys::KEY_SETTING_MUSIC, !muted);
  });
}

void GameAudioManager::PlaySound(GameSoundsLibSounds sound) {
  // A sound that never had a fade-in set gets a zero entry here and so starts without one.
  Audio::Instance().PlaySound(SoundName(sound), fadeIns_[sound]);
}

void GameAudioManager::StopSound(GameSoundsLibSounds sound) { Audio::Instance().StopSound(SoundName(sound)); }

void GameAudioManager::SetSoundVolume(GameSoundsLibSounds sound, float time) {
  fadeIns_[sound] = time;
  PlaySound(sound);
}

void GameAudioManager::PlayCommonClick() {
  const std::string& sound = GlobalInfo::Instance().CommonTouchClickSound;
  if (!sound.empty()) Audio::Instance().PlaySound(sound);
}

void GameAudioManager::PlayMusic(GameSoundsLibMusic music) {
  Audio::Instance().PlayMusic(SoundName(music), kMusicFadeIn);
}

// Unlike PlayMusic, this records the music, so only music started here can be paused and resumed
// as the main one.
void GameAudioManager::ContinueMusic(GameSoundsLibMusic music, bool /*isMainMusic*/) {
  Audio::Instance().PlayMusic(SoundName(music));
  musicChannelHelper_ = music;
}

void GameAudioManager::StopMusic(GameSoundsLibMusic music, bool isMainMusic) {
  // The `music` argument is ignored here. The record stays set after the pause, so that
  // ResumeMainMusic can find it.
  if (isMainMusic && musicChannelHelper_) return Audio::Instance().PauseMusic(SoundName(*musicChannelHelper_));
  Audio::Instance().StopMusic(SoundName(music));
}

void GameAudioManager::ResumeMainMusic() {
  if (musicChannelHelper_) ContinueMusic(*musicChannelHelper_);
}

namespace GameAudioManagerExd {

// Goes through PlaySound, so a fade-in set for one of the four clicks applies to that click alone.
void PlayTileClick() {
  using enum GameSoundsLibSounds;
  constexpr std::array kClicks{click_tile_1, click_tile_2, click_tile_3, click_tile_4};
  GameAudioManager::Instance().PlaySound(kClicks[Random::Cosmetic().Range(0, static_cast<int>(kClicks.size()))]);
}

void PlayTileMatch() { GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::match_tile); }
void PlayButtonClick() { GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::click_button); }

}  // namespace GameAudioManagerExd
}  // namespace ZtFramework
