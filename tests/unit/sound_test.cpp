#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "media/device_retry.h"
#include "media/gain_fade.h"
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

// A sound server that goes away and comes back: tried at once when the next sound asks, then
// at most once per interval, and sound again from the first sound after it is back.
TEST(DeviceRetry, ADeviceThatComesBackPlaysFromTheNextSound) {
  struct FakeDevice : DeviceRetry::Device {
    bool there = false;
    int opens = 0;
    int closes = 0;
    bool Open() override {
      ++opens;
      return there;
    }
    void Close() override { ++closes; }
  } device;
  double now = 0;
  DeviceRetry retry(device, [&now] { return now; });
  EXPECT_TRUE(retry.Ready());
  EXPECT_EQ(device.opens, 0) << "a device never lost is never opened again";

  retry.Lost();
  struct Step {
    double at;
    bool there;
    bool ready;
    int opens;
  };
  const Step steps[] = {
      {10.0, false, false, 1},  // the first sound after the loss tries at once
      {11.0, false, false, 1},  // not again within the interval
      {13.5, false, false, 2},  // the server still away
      {14.0, true, false, 2},   // back, but the last try was just now
      {16.5, true, true, 3},    // opened again: this sound plays
      {16.6, true, true, 3},    // and the next, without asking again
  };
  for (const Step& s : steps) {
    now = s.at;
    device.there = s.there;
    EXPECT_EQ(retry.Ready(), s.ready) << "at " << s.at;
    EXPECT_EQ(device.opens, s.opens) << "at " << s.at;
  }
  EXPECT_EQ(device.closes, 3) << "what was left of the device went before each try";
}

// A tiny valid file: 8 mono 16-bit samples of silence.
std::string SilentWav() {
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
  return wav;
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
  const std::string wav = SilentWav();
  dir.Put("a.wav", wav);
  dir.Put("b.wav", wav);
  MixerSoundOutput mixer(dir.path());
  ASSERT_TRUE(mixer.HasDevice());
  // Waits, within a generous deadline, for the device to have played what it was given.
  const auto played_out = [&mixer] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (mixer.Playing() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !mixer.Playing();
  };
  EXPECT_TRUE(mixer.Play("a.wav", true));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(mixer.Playing()) << "a loop goes on past its end";
  EXPECT_TRUE(mixer.Play("b.wav", false));
  EXPECT_TRUE(played_out()) << "a sound played once ends";
  EXPECT_TRUE(mixer.Play("a.wav", true));
  EXPECT_TRUE(mixer.Stop());
  EXPECT_FALSE(mixer.Playing());
}

// A game opens its device after its first frame: what it asked to play before starts then, the
// last request only, and a stop before then leaves nothing waiting.
TEST_F(MixerTest, ASoundAskedForBeforeTheDeviceStartsOnIt) {
  SetDriver("dummy");
  dir.Put("a.wav", SilentWav());
  {
    MixerSoundOutput mixer(dir.path(), MixerSoundOutput::Opening::Later);
    EXPECT_FALSE(mixer.HasDevice());
    EXPECT_TRUE(mixer.Play("missing.wav", false));
    EXPECT_TRUE(mixer.Play("a.wav", true));
    EXPECT_EQ(mixer.Openings(), 0);
    mixer.OpenDevice();
    ASSERT_TRUE(mixer.HasDevice());
    EXPECT_TRUE(mixer.Playing()) << "the loop asked for before";
    mixer.OpenDevice();
    EXPECT_EQ(mixer.Openings(), 1) << "opened once";
  }
  MixerSoundOutput mixer(dir.path(), MixerSoundOutput::Opening::Later);
  EXPECT_TRUE(mixer.Play("a.wav", true));
  EXPECT_TRUE(mixer.Stop());
  mixer.OpenDevice();
  ASSERT_TRUE(mixer.HasDevice());
  EXPECT_FALSE(mixer.Playing()) << "stopped before the device came";
}

// The mixer hears SDL's word that its device was removed, and opens a device again for the
// next sound.
TEST_F(MixerTest, ARemovedDeviceIsOpenedAgainForTheNextSound) {
  SetDriver("dummy");
  MixerSoundOutput mixer(dir.path());
  ASSERT_EQ(mixer.Openings(), 1);
  EXPECT_TRUE(mixer.Play("missing.wav", false));
  EXPECT_EQ(mixer.Openings(), 1) << "a device that is there is kept";
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.iscapture = 0;
  SDL_PushEvent(&removed);
  SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
  EXPECT_TRUE(mixer.Play("missing.wav", false));
  EXPECT_EQ(mixer.Openings(), 2);
  EXPECT_TRUE(mixer.HasDevice());
  EXPECT_TRUE(mixer.Playing()) << "the new device plays the next sound";
}

TEST_F(MixerTest, WithoutADevicePlaysSilentlyAndSucceeds) {
  SetDriver("no-such-driver");
  MixerSoundOutput mixer(dir.path());
  EXPECT_FALSE(mixer.HasDevice());
  EXPECT_TRUE(mixer.Play("intro.wav", true));
  EXPECT_TRUE(mixer.Stop());
}

// A machine without a sound card: SDL's ALSA driver alone, ALSA pointed at a card that is not
// there. The game plays silently and says nothing, where alsa-lib would print eight lines.
TEST_F(MixerTest, NoSoundCardWritesNothingToStandardError) {
  SetDriver("alsa");
  setenv("ALSA_CARD", "TallerionNoSuchCard", 1);
  const std::filesystem::path said = dir.path() / "stderr.txt";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int file = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, STDERR_FILENO);
  close(file);
  bool device = true;
  {
    MixerSoundOutput mixer(dir.path());
    device = mixer.HasDevice();
    mixer.Play("intro.wav", true);
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  unsetenv("ALSA_CARD");
  EXPECT_FALSE(device);
  std::ifstream in(said);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "");
}

// M on the real mixer: SDL's disk driver writes what the device would play to a file, and in
// it the steady sample of -4303 fades to nought and back in small steps, with no jump.
TEST_F(MixerTest, MuteFadesTheSoundOutAndInWithoutAJump) {
  SetDriver("disk");
  const std::filesystem::path out = dir.path() / "device.raw";
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  constexpr std::int16_t kLevel = -4303;
  // A tenth of a second of the level, mono, played in a loop.
  std::string wav = "RIFF";
  const auto put32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  const auto put16 = [&wav](std::uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xFF));
    wav.push_back(static_cast<char>(v >> 8));
  };
  constexpr std::uint32_t kSamples = 4410;
  put32(36 + 2 * kSamples);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(44100);
  put32(88200);
  put16(2);
  put16(16);
  wav += "data";
  put32(2 * kSamples);
  for (std::uint32_t i = 0; i < kSamples; ++i)
    put16(static_cast<std::uint16_t>(kLevel));
  dir.Put("level.wav", wav);
  const auto written = [&out] {
    std::error_code error;
    const auto size = std::filesystem::file_size(out, error);
    return error ? std::uintmax_t{0} : size;
  };
  // Waits until the device has taken this many more bytes, for at most the test's deadline.
  const auto wait_for = [&written](std::uintmax_t more) {
    const std::uintmax_t until = written() + more;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (written() < until && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return written() >= until;
  };
  constexpr std::uintmax_t kQuarterSecond = 44100 / 4 * 4;  // stereo 16-bit frames
  {
    MixerSoundOutput mixer(dir.path());
    ASSERT_TRUE(mixer.HasDevice()) << "SDL's disk driver";
    ASSERT_TRUE(mixer.Play("level.wav", true));
    ASSERT_TRUE(wait_for(kQuarterSecond));
    mixer.SetMuted(true);
    ASSERT_TRUE(wait_for(kQuarterSecond));
    mixer.SetMuted(false);
    ASSERT_TRUE(wait_for(kQuarterSecond));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(out, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  // From the first full sample to the last: the sound's own start and end are not the mute's.
  const auto first = std::find(samples.begin(), samples.end(), kLevel);
  const auto last = std::find(samples.rbegin(), samples.rend(), kLevel);
  ASSERT_NE(first, samples.end());
  const std::size_t from = static_cast<std::size_t>(first - samples.begin());
  const std::size_t to = samples.size() - static_cast<std::size_t>(last - samples.rbegin());
  int steepest = 0;
  std::size_t silent = 0;
  for (std::size_t i = from + 2; i < to; ++i) {
    steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    silent += samples[i] == 0 ? 1 : 0;
  }
  EXPECT_GT(silent, 44100u / 10) << "muted for a while";
  // A fade over 10 ms moves about 10 at each frame; a cut would jump by 4303.
  EXPECT_LE(steepest, 12);
}

}  // namespace
}  // namespace tallerion

namespace tallerion {
namespace {

// A steady sample of -4303 cut to nought at once. Muting and unmuting glide
// over 10 ms instead, in equal steps, across buffers of any size.
TEST(GainFade, MutingGlidesToSilenceAndBackWithoutAJump) {
  constexpr int kRate = 44100;
  constexpr int kChannels = 2;
  constexpr std::int16_t kLevel = -4303;
  constexpr int kFadeFrames = kRate / 100;
  // The largest step a fade over 10 ms gives, with a sample of rounding.
  const int largest = kLevel / -kFadeFrames + 2;
  for (const std::size_t buffer : {std::size_t{64}, std::size_t{441}, std::size_t{2048}}) {
    GainFade fade(kRate);
    std::vector<std::int16_t> heard;
    const auto play = [&](int buffers) {
      for (int i = 0; i < buffers; ++i) {
        std::vector<std::int16_t> samples(buffer * kChannels, kLevel);
        fade.Apply(samples.data(), buffer, kChannels);
        heard.insert(heard.end(), samples.begin(), samples.end());
      }
    };
    play(2);
    fade.SetAudible(false);
    const std::size_t muted_at = heard.size() / kChannels;
    play(std::max<int>(2, 2 * kFadeFrames / static_cast<int>(buffer) + 1));
    EXPECT_TRUE(fade.Silent()) << buffer;
    fade.SetAudible(true);
    const std::size_t unmuted_at = heard.size() / kChannels;
    play(std::max<int>(2, 2 * kFadeFrames / static_cast<int>(buffer) + 1));
    int steepest = 0;
    for (std::size_t i = kChannels; i < heard.size(); ++i)
      steepest = std::max(steepest, std::abs(heard[i] - heard[i - kChannels]));
    EXPECT_LE(steepest, largest) << buffer;
    EXPECT_GT(steepest, 0) << buffer;
    EXPECT_EQ(heard[muted_at * kChannels - 1], kLevel) << "full until the press";
    EXPECT_EQ(heard[(muted_at + kFadeFrames) * kChannels], 0) << "silent 10 ms after it";
    EXPECT_NE(heard[(muted_at + kFadeFrames / 2) * kChannels], 0) << "not silent at once";
    EXPECT_EQ(heard[(unmuted_at + kFadeFrames) * kChannels], kLevel) << "whole again 10 ms on";
    EXPECT_EQ(heard.back(), kLevel) << buffer;
  }
}

}  // namespace
}  // namespace tallerion
