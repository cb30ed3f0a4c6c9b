#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "media/mixer_sound_output.h"
#include "media/recording_sound_output.h"
#include "media/sound.h"
#include "support/temp_dir.h"
#include "toolkit/headless_platform.h"

namespace tallerion {
namespace {

using Entry = RecordingSoundOutput::Entry;

struct Fixture {
  HeadlessPlatform platform{0.0};
  RecordingSoundOutput output{platform};
  Sound sound{output, platform};
};

TEST(Sound, ANewSoundReplacesTheOneThatPlays) {
  Fixture f;
  EXPECT_TRUE(f.sound.PlayLoop("intro.wav"));
  EXPECT_TRUE(f.sound.PlayOnce("jo.wav"));
  EXPECT_EQ(f.output.Current(), "jo.wav");
  EXPECT_TRUE(f.sound.StopSound());
  EXPECT_EQ(f.output.Current(), "");
  EXPECT_TRUE(f.sound.StopSound()) << "stopping silence succeeds";
  EXPECT_TRUE(f.platform.Messages().empty());
}

TEST(Sound, RefusedRequestsShowTheirMessageAndChangeNothingElse) {
  Fixture f;
  f.output.RefusePlaying("gond.wav");
  f.sound.PlayLoop("intro.wav");
  EXPECT_FALSE(f.sound.PlayLoop("gond.wav"));
  EXPECT_FALSE(f.sound.PlayOnce("gond.wav"));
  EXPECT_EQ(f.output.Current(), "intro.wav");
  f.output.RefuseStopping(true);
  EXPECT_FALSE(f.sound.StopSound());
  ASSERT_EQ(f.platform.Messages().size(), 3u);
  for (const auto& m : f.platform.Messages())
    EXPECT_EQ(m.title, "Tallerion");
  EXPECT_EQ(f.platform.Messages()[0].text, "Hang lejátszási hiba: gond.wav");
  EXPECT_EQ(f.platform.Messages()[1].text, "Hang lejátszási hiba: gond.wav");
  EXPECT_EQ(f.platform.Messages()[2].text, "Hang leállítási hiba");
}

// SDL's dummy driver is a device that plays into nothing, so the mixer path runs headless.
class MixerTest : public ::testing::Test {
 protected:
  static void SetDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  testing::TempDir dir;
};

TEST_F(MixerTest, MissingOrBrokenFilesStillCountAsPlayed) {
  SetDriver("dummy");
  dir.Put("broken.wav", "RIFF this is not a wave file");
  MixerSoundOutput mixer(dir.path());
  ASSERT_TRUE(mixer.HasDevice());
  EXPECT_TRUE(mixer.Play("missing.wav", false));
  EXPECT_TRUE(mixer.Play("broken.wav", true));
  EXPECT_TRUE(mixer.Stop());
}

TEST_F(MixerTest, PlaysAndReplacesRealFiles) {
  SetDriver("dummy");
  // A tiny valid file: 8 mono 16-bit samples of silence.
  std::string wav = "RIFF";
  const auto put32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  const auto put16 = [&wav](std::uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xFF));
    wav.push_back(static_cast<char>(v >> 8));
  };
  put32(36 + 16);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(44100);
  put32(88200);
  put16(2);
  put16(16);
  wav += "data";
  put32(16);
  wav.append(16, '\0');
  dir.Put("a.wav", wav);
  dir.Put("b.wav", wav);
  MixerSoundOutput mixer(dir.path());
  ASSERT_TRUE(mixer.HasDevice());
  EXPECT_TRUE(mixer.Play("a.wav", true));
  EXPECT_TRUE(mixer.Play("b.wav", false));
  EXPECT_TRUE(mixer.Stop());
}

TEST_F(MixerTest, WithoutADevicePlaysSilentlyAndSucceeds) {
  SetDriver("no-such-driver");
  MixerSoundOutput mixer(dir.path());
  EXPECT_FALSE(mixer.HasDevice());
  EXPECT_TRUE(mixer.Play("intro.wav", true));
  EXPECT_TRUE(mixer.Stop());
}

}  // namespace
}  // namespace tallerion
