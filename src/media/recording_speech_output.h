#pragma once

#include <string>
#include <vector>

#include "media/speech_output.h"
#include "toolkit/platform.h"

namespace tallerion {

// A speech back end for tests: logs every text and every stop with its virtual time, as the
// recording sound output does for WAV files.
class RecordingSpeechOutput : public SpeechOutput {
 public:
  struct Entry {
    double at;
    std::string op;  // "say" or "stop"
    std::string text;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  explicit RecordingSpeechOutput(Platform& clock) : clock_(clock) {}

  void Say(std::string text) override;
  void Stop() override;

  const std::vector<Entry>& Log() const { return log_; }
  // The texts said, in order, without the stops.
  std::vector<std::string> Said() const;

 private:
  Platform& clock_;
  std::vector<Entry> log_;
};

}  // namespace tallerion
