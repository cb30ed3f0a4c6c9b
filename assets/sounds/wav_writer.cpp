#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {
namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;

void PutU16(std::vector<char>& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFFu));
  out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::vector<char>& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFFu));
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

std::uint16_t ToPcm(float sample) {
  const long value =
      std::clamp(std::lround(static_cast<double>(sample) * 32767.0), -32768L, 32767L);
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Stereo& audio) {
  const auto rate = static_cast<std::uint32_t>(kSampleRate);
  const std::uint16_t block_align = kChannels * kBitsPerSample / 8;
  const auto data_bytes = static_cast<std::uint32_t>(audio.Frames() * block_align);
  std::vector<char> bytes;
  bytes.reserve(44 + data_bytes);
  PutTag(bytes, "RIFF");
  PutU32(bytes, 36 + data_bytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, kChannels);
  PutU32(bytes, rate);
  PutU32(bytes, rate * block_align);
  PutU16(bytes, block_align);
  PutU16(bytes, kBitsPerSample);
  PutTag(bytes, "data");
  PutU32(bytes, data_bytes);
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    PutU16(bytes, ToPcm(audio.left[i]));
    PutU16(bytes, ToPcm(audio.right[i]));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace synth
