#include "media/recording_speech_output.h"

namespace tallerion {

void RecordingSpeechOutput::Say(std::string text) {
  log_.push_back({clock_.Now(), "say", std::move(text)});
}

void RecordingSpeechOutput::Stop() {
  log_.push_back({clock_.Now(), "stop", {}});
}

std::vector<std::string> RecordingSpeechOutput::Said() const {
  std::vector<std::string> said;
  for (const Entry& entry : log_) {
    if (entry.op == "say")
      said.push_back(entry.text);
  }
  return said;
}

}  // namespace tallerion
