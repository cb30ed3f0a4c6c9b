#include "media/recording_sound_output.h"

namespace tallerion {

bool RecordingSoundOutput::Play(std::string_view file, bool loop) {
  log_.push_back({clock_.Now(), loop ? "loop" : "once", std::string(file)});
  if (refused_.contains(std::string(file)))
    return false;
  current_ = std::string(file);
  return true;
}

bool RecordingSoundOutput::Stop() {
  log_.push_back({clock_.Now(), "stop", {}});
  if (refuse_stop_)
    return false;
  current_.clear();
  return true;
}

}  // namespace tallerion
