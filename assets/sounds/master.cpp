#include "master.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "envelope.h"

namespace synth {
namespace {

constexpr double kLimiterHoldSeconds = 0.003;
constexpr double kLimiterReleaseSeconds = 0.08;
constexpr double kSeamSeconds = 0.004;

double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

void Scale(Stereo& audio, double gain) {
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    audio.left[i] = static_cast<float>(audio.left[i] * gain);
    audio.right[i] = static_cast<float>(audio.right[i] * gain);
  }
}

// Running minimum over windows of `width` (van Herk / Gil-Werman): out[i] = min(in[i .. i+width)).
std::vector<double> WindowMin(const std::vector<double>& in, std::size_t width) {
  const std::size_t n = in.size();
  std::vector<double> prefix(in);
  std::vector<double> suffix(in);
  for (std::size_t i = 1; i < n; ++i) {
    if (i % width != 0) {
      prefix[i] = std::min(prefix[i], prefix[i - 1]);
    }
  }
  for (std::size_t i = n - 1; i-- > 0;) {
    if ((i + 1) % width != 0) {
      suffix[i] = std::min(suffix[i], suffix[i + 1]);
    }
  }
  std::vector<double> out(n + 1 > width ? n + 1 - width : 0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = std::min(suffix[i], prefix[i + width - 1]);
  }
  return out;
}

// Gain per frame that keeps |sample| <= ceiling: the needed reduction is held for the look-ahead
// window, released slowly, then smoothed by a moving average of the same window, so the gain never
// exceeds what any nearby peak needs and changes without steps.
std::vector<double> LimiterGain(const Stereo& audio, double ceiling, bool loop) {
  const std::size_t n = audio.Frames();
  const std::size_t hold = ToFrames(kLimiterHoldSeconds);
  const std::size_t width = 2 * hold + 1;
  // The frames around the piece: wrapped round for a loop, unity gain beyond a one-shot's edges.
  const std::size_t pad = 2 * hold;
  std::vector<double> need(n + 2 * pad, 1.0);
  for (std::size_t j = 0; j < need.size(); ++j) {
    const bool inside = j >= pad && j < n + pad;
    if (!inside && !loop) {
      continue;
    }
    const std::size_t i = (j + n - pad % n) % n;
    const double peak = std::max(std::fabs(audio.left[i]), std::fabs(audio.right[i]));
    need[j] = peak > ceiling ? ceiling / peak : 1.0;
  }
  std::vector<double> held = WindowMin(need, width);  // held[k] covers need[k .. k+width)
  const double release = 1.0 - std::exp(-1.0 / (kLimiterReleaseSeconds * kSampleRate));
  // A loop's release runs round twice so its start continues where its end left off.
  const std::size_t passes = loop ? 2 : 1;
  double gain = 1.0;
  for (std::size_t pass = 0; pass < passes; ++pass) {
    for (double& value : held) {
      gain = std::min(value, gain + (1.0 - gain) * release);
      if (pass + 1 == passes) {
        value = gain;
      }
    }
  }
  double sum = 0.0;
  for (std::size_t k = 0; k < width && k < held.size(); ++k) {
    sum += held[k];
  }
  std::vector<double> out(n, 1.0);
  for (std::size_t i = 0; i < n; ++i) {
    // Frame i sits at need[i + pad]; the held values that saw it start at i + pad - 2 * hold = i.
    const std::size_t first = i;
    if (i > 0) {
      sum += held[first + width - 1] - held[first - 1];
    }
    out[i] = sum / static_cast<double>(width);
  }
  return out;
}

class Biquad {
 public:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  void Run(std::vector<float>& channel) const {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (float& sample : channel) {
      const double x = sample;
      const double y = b0_ * x + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      sample = static_cast<float>(y);
    }
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
};

// The two K-weighting stages, designed for our sample rate.
Stereo KWeighted(Stereo audio) {
  const double shelf_w = kTwoPi * 1500.0 / kSampleRate;
  const double a = std::pow(10.0, 4.0 / 40.0);
  const double shelf_alpha = std::sin(shelf_w) / (2.0 * std::sqrt(0.5));
  const double c = std::cos(shelf_w);
  const double r = 2.0 * std::sqrt(a) * shelf_alpha;
  const Biquad shelf(a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
                     a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r,
                     2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r);
  const double cut_w = kTwoPi * 38.0 / kSampleRate;
  const double cut_alpha = std::sin(cut_w) / (2.0 * 0.5);
  const double k = std::cos(cut_w);
  const Biquad cut((1 + k) / 2, -(1 + k), (1 + k) / 2, 1 + cut_alpha, -2 * k, 1 - cut_alpha);
  for (std::vector<float>* channel : {&audio.left, &audio.right}) {
    shelf.Run(*channel);
    cut.Run(*channel);
  }
  return audio;
}

void ApplyEdges(Stereo& audio, bool loop) {
  const std::size_t n = audio.Frames();
  const std::size_t edge = std::min(n / 2, ToFrames(loop ? kSeamSeconds : 0.002));
  for (std::size_t i = 0; i < edge; ++i) {
    const auto gain =
        static_cast<float>(SmoothStep(static_cast<double>(i) / static_cast<double>(edge)));
    audio.left[i] *= gain;
    audio.right[i] *= gain;
    if (loop) {
      audio.left[n - 1 - i] *= gain;
      audio.right[n - 1 - i] *= gain;
    }
  }
}

void Limit(Stereo& audio, bool loop) {
  const std::vector<double> gain = LimiterGain(audio, DbToGain(kCeilingDb), loop);
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    audio.left[i] = static_cast<float>(audio.left[i] * gain[i]);
    audio.right[i] = static_cast<float>(audio.right[i] * gain[i]);
  }
}

}  // namespace

double LoudnessDb(const Stereo& input) {
  const Stereo audio = KWeighted(input);
  const std::size_t block = ToFrames(0.1);
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= audio.Frames(); start += block) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + block; ++i) {
      sum += static_cast<double>(audio.left[i]) * audio.left[i] +
             static_cast<double>(audio.right[i]) * audio.right[i];
    }
    powers.push_back(sum / (2.0 * static_cast<double>(block)));
  }
  const double loudest = powers.empty() ? 0.0 : *std::max_element(powers.begin(), powers.end());
  double total = 0.0;
  std::size_t counted = 0;
  for (double power : powers) {
    if (power >= loudest * 0.01) {
      total += power;
      ++counted;
    }
  }
  return counted == 0 || total <= 0.0 ? -200.0
                                      : 10.0 * std::log10(total / static_cast<double>(counted));
}

double PeakDb(const Stereo& audio) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    peak = std::max({peak, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
  }
  return peak <= 0.0f ? -200.0 : 20.0 * std::log10(peak);
}

void Master(Stereo& audio, bool loop) {
  ApplyEdges(audio, loop);
  Scale(audio, DbToGain(kTargetLoudnessDb - LoudnessDb(audio)));
  if (PeakDb(audio) <= kCeilingDb) {
    return;
  }
  // The limiter takes off a little loudness; a few rounds of correcting the gain settle it.
  const Stereo raw = audio;
  double gain_db = 0.0;
  for (int round = 0; round < 3; ++round) {
    audio = raw;
    Scale(audio, DbToGain(gain_db));
    Limit(audio, loop);
    gain_db += kTargetLoudnessDb - LoudnessDb(audio);
  }
}

}  // namespace synth
