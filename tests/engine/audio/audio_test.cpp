/*
 * Checks which calls the audio service makes on its device, by putting a recording device in its
 * place and comparing the list of what it heard. The fixture writes empty sound files to a
 * temporary folder and adds that as a content root, so that names such as pop can be found. A test
 * has to install the device before the sounds it wants to see.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/core/content_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;
using std::filesystem::path;

struct RecordingDevice : AudioDevice {
  void PlaySound(const path& file, float) override { heard.push_back(file.stem()); }
  void StopSound(const path&) override {}
  void StopAllSounds() override { heard.push_back("hush"); }
  void PlayMusic(const path& file, double from, float) override {
    heard.push_back(fmt::format("{} from {}", file.stem().string(), from));
  }
  void StopMusic(float) override { heard.push_back("stop"); }
  // A fixed position, so that music resumed after a pause can be told by its start from 12.
  double MusicPosition() const override { return 12; }
  void SetMusicMuted(bool) override {}
  void SetSuspended(bool) override {}

  Lines heard;
};

class AudioTest : public tests::EngineFixture {
 protected:
  AudioTest() {
    std::filesystem::create_directory(folder_.Path() / "audio");
    for (const char* name : {"pop.ogg", "sea.ogg", "chest.ogg"}) std::ofstream(folder_.Path() / "audio" / name);
    ContentFiles::AddRoot(folder_.Path());
  }

  // The list belongs to the device, so the reference holds as long as that device stays installed.
  static Lines& Listen() { return Services::Provide<AudioDevice>(std::make_unique<RecordingDevice>()).heard; }

 private:
  tests::TempFolder folder_;
};

TEST_F(AudioTest, PausedMusicGoesOnAfterAnotherAndStoppedMusicStartsOver) {
  const Lines& heard = Listen();
  Audio& audio = Audio::Instance();
  audio.PlayMusic("sea");
  audio.PlayMusic("sea");
  audio.PauseMusic("sea");
  audio.PlayMusic("chest");
  audio.PlayMusic("sea");
  audio.StopMusic("chest");
  audio.StopMusic("sea");
  audio.PlayMusic("sea");
  // The repeated sea and the stop of chest, which no longer plays, leave no entry. Pausing keeps
  // the position, so sea comes back from 12; stopping forgets it, so the last start is from 0.
  EXPECT_EQ(heard, (Lines{"sea from 0", "stop", "chest from 0", "sea from 12", "stop", "sea from 0"}));
}

TEST_F(AudioTest, ASoundStartsOnceAFrameAndNotWhileMuted) {
  const Lines& heard = Listen();
  for (int frame = 0; frame < 3; ++frame, Step()) {
    Audio::Instance().SetSoundMuted(frame == 2);
    Audio::Instance().PlaySound("pop");
    Audio::Instance().PlaySound("pop");
  }
  // Frames 0 and 1 give one pop each for two calls. Muting in frame 2 hushes the device, and
  // neither call reaches it.
  EXPECT_EQ(heard, (Lines{"pop", "pop", "hush"}));
}

TEST_F(AudioTest, AMissingSoundIsAnErrorEvenInSilence) {
  Audio::Instance().SetSoundMuted(true);
  Audio::Instance().PlaySound("pop");
  Audio::Instance().PlaySound("no such sound");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
