#include "media/alert_tone.h"

#include <cmath>
#include <numbers>

namespace tallerion {

namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> AlertToneWav() {
  constexpr int kRate = 22050;
  constexpr double kSeconds = 0.32;
  constexpr int kSamples = static_cast<int>(kRate * kSeconds);
  std::vector<std::int16_t> pcm(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double pitch = t < kSeconds / 2 ? 880.0 : 660.0;
    // Soft attack and decay on each note, so it neither clicks nor startles.
    const double local = std::fmod(t, kSeconds / 2) / (kSeconds / 2);
    const double envelope = std::min(1.0, local * 20.0) * std::pow(1.0 - local, 2.0);
    const double s = 0.3 * envelope * std::sin(2 * std::numbers::pi * pitch * t);
    pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(s * 32767));
  }
  const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> wav;
  wav.reserve(44 + data_bytes);
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  PutLe(wav, 36 + data_bytes, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);  // PCM
  PutLe(wav, 1, 2);  // mono
  PutLe(wav, kRate, 4);
  PutLe(wav, kRate * 2, 4);
  PutLe(wav, 2, 2);
  PutLe(wav, 16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLe(wav, data_bytes, 4);
  for (std::int16_t s : pcm)
    PutLe(wav, static_cast<std::uint16_t>(s), 2);
  return wav;
}

}  // namespace tallerion
