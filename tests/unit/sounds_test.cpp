// The game's sound files as the build wrote them: format, length, level, silent edges, loop seams,
// and byte-for-byte identical output from a second run of the synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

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

void PrintTo(const SoundCase& sound, std::ostream* out) {
  *out << sound.file;
}

std::string CaseName(const testing::TestParamInfo<SoundCase>& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.find('.'));
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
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
      const std::size_t frames = size / (2u * wav.channels);
      wav.samples.assign(wav.channels, {});
      for (auto& channel : wav.samples) {
        channel.reserve(frames);
      }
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

// Each file is parsed once for all the tests that look at it.
const Wav& GameWav(const char* file) {
  static std::map<std::string, Wav> parsed;
  auto found = parsed.find(file);
  if (found == parsed.end()) {
    found = parsed.emplace(file, ReadWav(GameFile(file))).first;
  }
  return found->second;
}

std::size_t Frames(const Wav& wav) {
  return wav.samples.empty() ? 0 : wav.samples[0].size();
}

// A second-order IIR section run over a whole channel.
void Biquad(std::vector<double>& channel, double b0, double b1, double b2, double a0, double a1,
            double a2) {
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
  for (double& x : channel) {
    const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    x = y;
  }
}

// K-weighting of ITU-R BS.1770 at rate `rate`: a +4 dB shelf above 1.5 kHz, a high-pass at 38 Hz.
void KWeight(std::vector<double>& channel, double rate) {
  const double pi = std::acos(-1.0);
  const double a = std::pow(10.0, 4.0 / 40.0);
  const double w = 2.0 * pi * 1500.0 / rate;
  const double c = std::cos(w);
  const double r = 2.0 * std::sqrt(a) * std::sin(w) * std::sqrt(0.5);
  Biquad(channel, a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
         a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r, 2 * ((a - 1) - (a + 1) * c),
         (a + 1) - (a - 1) * c - r);
  const double v = 2.0 * pi * 38.0 / rate;
  const double k = std::cos(v);
  const double alpha = std::sin(v);
  Biquad(channel, (1 + k) / 2, -(1 + k), (1 + k) / 2, 1 + alpha, -2 * k, 1 - alpha);
}

// Loudness as the synthesiser levels the sounds: K-weighted, then the mean square of all channels
// over 100 ms blocks, blocks more than 20 dB below the loudest one left out, in dB.
double LoudnessDb(Wav wav) {
  for (auto& channel : wav.samples) {
    KWeight(channel, wav.rate);
  }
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

// Mean square over `count` frames from `first` (negative: before the start), the signal taken as
// circular. With `steps`, of the sample-to-sample steps: high-frequency energy, which a click
// drives up.
double Energy(const std::vector<double>& channel, long first, long count, bool steps) {
  const auto n = static_cast<long>(channel.size());
  double sum = 0.0;
  for (long k = 0; k < count; ++k) {
    const auto i = static_cast<std::size_t>(((first + k) % n + n) % n);
    const double value = steps ? channel[(i + 1) % channel.size()] - channel[i] : channel[i];
    sum += value * value;
  }
  return sum / static_cast<double>(count);
}

class SoundFileTest : public testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(wav_.samples.empty()) << GetParam().file << " is missing or not a WAV file";
  }
  const Wav& wav_ = GameWav(GetParam().file);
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
  // The seam is a bar line like the others. A click there would stand out in the high-frequency
  // energy of the 20 ms around it, a burst in the level of the 100 ms after it.
  const auto click = static_cast<long>(wav_.rate / 100);
  const auto level = static_cast<long>(wav_.rate / 10);
  const auto bar = std::llround(GetParam().bar_seconds * wav_.rate);
  for (const auto& channel : wav_.samples) {
    double busiest = 0.0;
    double loudest = 0.0;
    for (long at = bar; at < static_cast<long>(channel.size()); at += bar) {
      busiest = std::max(busiest, Energy(channel, at - click, 2 * click, true));
      loudest = std::max(loudest, Energy(channel, at, level, false));
    }
    EXPECT_LE(Energy(channel, -click, 2 * click, true), 1.5 * busiest);
    EXPECT_LE(Energy(channel, 0, level, false), 2.0 * loudest);
  }
}

INSTANTIATE_TEST_SUITE_P(GameSounds, LoopSeamTest, testing::ValuesIn(Loops()), CaseName);

TEST(GameSounds, AllShareOneLoudness) {
  double quietest = 200.0;
  double loudest = -200.0;
  std::string report;
  for (const SoundCase& sound : kSounds) {
    const Wav& wav = GameWav(sound.file);
    ASSERT_FALSE(wav.samples.empty()) << sound.file;
    const double level = LoudnessDb(wav);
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
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(getpid()));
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
