// The game's sound files as the build wrote them: format, length, level, silent edges, loop seams,
// and byte-for-byte identical output from a second run of the synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SoundCase {
  const char* file;
  double min_seconds;
  double max_seconds;
  double bar_seconds;  // loops only: the length of one bar, for comparing the seam with bar lines
};

constexpr double kOneShot = 0.0;

// One row per file the game plays: how long it may be, and whether it loops.
const SoundCase kSounds[] = {
    {"intro.wav", 15.0, 30.0, 2.0},       {"jo.wav", 1.5, 3.5, kOneShot},
    {"rossz.wav", 1.5, 3.5, kOneShot},    {"nameb.wav", 10.0, 30.0, 60.0 / 90.0 * 4.0},
    {"1kerdes.wav", 1.0, 4.0, kOneShot},  {"fel.wav", 0.3, 2.0, kOneShot},
    {"gond.wav", 8.0, 20.0, 2.0},         {"jelol.wav", 0.5, 3.0, kOneShot},
    {"szakasz.wav", 9.0, 11.0, kOneShot}, {"garnyer.wav", 8.0, 10.0, kOneShot},
    {"megall.wav", 10.0, 30.0, 3.0},      {"help1.wav", 0.2, 1.0, kOneShot},
    {"help2.wav", 0.5, 3.0, kOneShot},    {"help3.wav", 0.5, 4.0, kOneShot},
};

std::string CaseName(const testing::TestParamInfo<SoundCase>& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.find('.'));
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return "f" + name;
}

std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

std::uint16_t U16(const std::vector<char>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

bool Tag(const std::vector<char>& bytes, std::size_t at, const char* tag) {
  return at + 4 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(at));
}

struct Wav {
  std::uint32_t riff_size = 0;
  std::size_t file_size = 0;
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t byte_rate = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits = 0;
  std::uint32_t data_size = 0;
  std::vector<std::vector<double>> samples;  // per channel, in units of full scale
};

// Reads a RIFF WAVE file, walking its chunks; empty `samples` when it is not one.
Wav ReadWav(const fs::path& path) {
  const std::vector<char> bytes = ReadBytes(path);
  Wav wav;
  wav.file_size = bytes.size();
  if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    return wav;
  }
  wav.riff_size = U32(bytes, 4);
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      break;
    }
    if (Tag(bytes, at, "fmt ") && size >= 16) {
      wav.format = U16(bytes, body);
      wav.channels = U16(bytes, body + 2);
      wav.rate = U32(bytes, body + 4);
      wav.byte_rate = U32(bytes, body + 8);
      wav.block_align = U16(bytes, body + 12);
      wav.bits = U16(bytes, body + 14);
    } else if (Tag(bytes, at, "data") && wav.channels > 0 && wav.bits == 16) {
      wav.data_size = size;
      wav.samples.assign(wav.channels, {});
      const std::size_t frames = size / (2u * wav.channels);
      for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < wav.channels; ++c) {
          const auto value =
              static_cast<std::int16_t>(U16(bytes, body + 2 * (f * wav.channels + c)));
          wav.samples[c].push_back(value / 32768.0);
        }
      }
    }
    at = body + size + (size % 2);
  }
  return wav;
}

fs::path GameFile(const char* file) {
  return fs::path(TALLERION_GAME_DIR) / file;
}

std::size_t Frames(const Wav& wav) {
  return wav.samples.empty() ? 0 : wav.samples[0].size();
}

// Loudness as the synthesiser levels it: mean square of all channels over 100 ms blocks, blocks
// more than 20 dB below the loudest one left out, in dB relative to full scale.
double GatedRmsDb(const Wav& wav) {
  const std::size_t block = wav.rate / 10;
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= Frames(wav); start += block) {
    double sum = 0.0;
    for (const auto& channel : wav.samples) {
      for (std::size_t i = start; i < start + block; ++i) {
        sum += channel[i] * channel[i];
      }
    }
    powers.push_back(sum / static_cast<double>(block * wav.samples.size()));
  }
  const double loudest = *std::max_element(powers.begin(), powers.end());
  double total = 0.0;
  int counted = 0;
  for (double power : powers) {
    if (power >= loudest / 100.0) {
      total += power;
      ++counted;
    }
  }
  return 10.0 * std::log10(total / counted);
}

// Mean square of the sample-to-sample steps over `half` frames either side of `centre`, the
// signal taken as circular: high-frequency energy, which a click or burst drives up.
double StepEnergy(const std::vector<double>& channel, std::size_t centre, std::size_t half) {
  const std::size_t n = channel.size();
  double sum = 0.0;
  for (std::size_t k = 0; k < 2 * half; ++k) {
    const std::size_t i = (centre + n - half + k) % n;
    const double step = channel[(i + 1) % n] - channel[i];
    sum += step * step;
  }
  return sum / static_cast<double>(2 * half);
}

class SoundFileTest : public testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    wav_ = ReadWav(GameFile(GetParam().file));
    ASSERT_FALSE(wav_.samples.empty()) << GetParam().file << " is missing or not a WAV file";
  }
  Wav wav_;
};

TEST_P(SoundFileTest, IsStereoSixteenBitPcmAt44100Hz) {
  EXPECT_EQ(wav_.format, 1);
  EXPECT_EQ(wav_.channels, 2);
  EXPECT_EQ(wav_.rate, 44100u);
  EXPECT_EQ(wav_.bits, 16);
  EXPECT_EQ(wav_.block_align, 4);
  EXPECT_EQ(wav_.byte_rate, 44100u * 4u);
  EXPECT_EQ(wav_.data_size % 4, 0u);
  EXPECT_EQ(wav_.riff_size + 8u, wav_.file_size);
  EXPECT_EQ(Frames(wav_) * 4u, wav_.data_size);
}

TEST_P(SoundFileTest, LengthFitsItsUse) {
  const double seconds = static_cast<double>(Frames(wav_)) / wav_.rate;
  EXPECT_GE(seconds, GetParam().min_seconds);
  EXPECT_LE(seconds, GetParam().max_seconds);
}

TEST_P(SoundFileTest, PeaksStayBelowMinusOneDbfs) {
  const double ceiling = std::pow(10.0, -1.0 / 20.0);
  for (const auto& channel : wav_.samples) {
    for (double sample : channel) {
      ASSERT_LE(std::fabs(sample), ceiling);
    }
  }
}

TEST_P(SoundFileTest, StartsAndEndsInSilence) {
  // -50 dBFS: the first and last samples leave no step that could be heard as a click.
  const double near_zero = std::pow(10.0, -50.0 / 20.0);
  for (const auto& channel : wav_.samples) {
    EXPECT_LE(std::fabs(channel.front()), near_zero);
    EXPECT_LE(std::fabs(channel.back()), near_zero);
  }
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFileTest, testing::ValuesIn(kSounds), CaseName);

std::vector<SoundCase> Loops() {
  std::vector<SoundCase> loops;
  std::copy_if(std::begin(kSounds), std::end(kSounds), std::back_inserter(loops),
               [](const SoundCase& sound) { return sound.bar_seconds != kOneShot; });
  return loops;
}

class LoopSeamTest : public SoundFileTest {};

TEST_P(LoopSeamTest, LoopIsAWholeNumberOfBars) {
  const double bars = static_cast<double>(Frames(wav_)) / (GetParam().bar_seconds * wav_.rate);
  EXPECT_NEAR(bars, std::round(bars), 1e-6);
}

TEST_P(LoopSeamTest, EndJoinsStartWithoutAJump) {
  for (const auto& channel : wav_.samples) {
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < channel.size(); ++i) {
      steps.push_back(std::fabs(channel[i + 1] - channel[i]));
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2),
                     steps.end());
    const double usual_step = steps[steps.size() / 2];
    EXPECT_LE(std::fabs(channel.front() - channel.back()), usual_step);
  }
}

TEST_P(LoopSeamTest, SeamIsNoBusierThanTheOtherBarLines) {
  // The seam is a bar line like the others; a click or a doubled tail there would stand out
  // against the same 20 ms window at every bar line inside the loop.
  const std::size_t half = wav_.rate / 100;
  const auto bar = static_cast<std::size_t>(std::llround(GetParam().bar_seconds * wav_.rate));
  for (const auto& channel : wav_.samples) {
    double busiest_bar_line = 0.0;
    for (std::size_t at = bar; at < channel.size(); at += bar) {
      busiest_bar_line = std::max(busiest_bar_line, StepEnergy(channel, at, half));
    }
    EXPECT_LE(StepEnergy(channel, 0, half), 1.5 * busiest_bar_line);
  }
}

INSTANTIATE_TEST_SUITE_P(GameSounds, LoopSeamTest, testing::ValuesIn(Loops()), CaseName);

TEST(GameSounds, AllShareOneLoudness) {
  double quietest = 0.0;
  double loudest = -200.0;
  std::string report;
  for (const SoundCase& sound : kSounds) {
    const Wav wav = ReadWav(GameFile(sound.file));
    ASSERT_FALSE(wav.samples.empty()) << sound.file;
    const double level = GatedRmsDb(wav);
    report += std::string(sound.file) + " " + std::to_string(level) + " dB\n";
    quietest = std::min(quietest, level);
    loudest = std::max(loudest, level);
  }
  EXPECT_LE(loudest - quietest, 3.0) << report;
}

class SynthRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tallerion_sounds_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  int RunSynth(const fs::path& out) const {
    const std::string command = std::string("\"") + TALLERION_SYNTH + "\" \"" + out.string() +
                                "\" >" + (dir_ / "log.txt").string() + " 2>&1";
    return std::system(command.c_str());
  }
  fs::path dir_;
};

TEST_F(SynthRunTest, SecondRunWritesTheSameBytes) {
  ASSERT_EQ(RunSynth(dir_ / "again"), 0);
  for (const SoundCase& sound : kSounds) {
    const std::vector<char> built = ReadBytes(GameFile(sound.file));
    const std::vector<char> again = ReadBytes(dir_ / "again" / sound.file);
    EXPECT_FALSE(again.empty()) << sound.file;
    EXPECT_TRUE(built == again) << sound.file << " differs between two runs";
  }
}

TEST_F(SynthRunTest, FailsWhenTheOutputCannotBeWritten) {
  const fs::path blocker = dir_ / "not_a_directory";
  std::ofstream(blocker) << "x";
  EXPECT_NE(RunSynth(blocker / "sounds"), 0);
}

}  // namespace
