#pragma once

#include <map>
#include <optional>

#include "engine/scene/component_singleton.h"
#include "framework/audio/game_sounds_lib.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Plays the game's sounds and music, and follows the two mute switches.
class GameAudioManager : public ComponentSingleton<GameAudioManager> {
 public:
  void PlaySound(GameSoundsLibSounds sound);
  void StopSound(GameSoundsLibSounds sound);
  // Plays the sound with a fade-in of `time` seconds, which it keeps for later plays.
  void SetSoundVolume(GameSoundsLibSounds sound, float time);
  // The click that start-up has chosen for buttons and switches, if any.
  void PlayCommonClick();

  // Fades in.
  void PlayMusic(GameSoundsLibMusic music);
  // Plays the music, from its place if it was paused, and makes it the one that `StopMusic` pauses.
  void ContinueMusic(GameSoundsLibMusic music, bool isMainMusic = true);
  // With `isMainMusic`, pauses the music that was continued last; otherwise, or without one, stops `music`.
  void StopMusic(GameSoundsLibMusic music, bool isMainMusic);
  // Goes on with the music that was continued last, if there was one.
  void ResumeMainMusic();

 private:
  void OnCreate() override;

  std::optional<GameSoundsLibMusic> musicChannelHelper_;
  std::map<GameSoundsLibSounds, float> fadeIns_;
};

namespace GameAudioManagerExd {

// One of the four tile clicks, at random.
void PlayTileClick();
void PlayTileMatch();
void PlayButtonClick();

}  // namespace GameAudioManagerExd
}  // namespace ZtFramework
