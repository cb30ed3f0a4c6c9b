#pragma once

#include <string_view>

namespace tallerion {

// Where sound goes: one sound at a time, a new one replacing the current one. Each call says
// whether the back end accepted the request.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual bool Play(std::string_view file, bool loop) = 0;
  virtual bool Stop() = 0;
  // Silences the output, or lets it be heard again. Requests are taken as before: what plays
  // while muted goes on playing, unheard.
  virtual void SetMuted(bool /*muted*/) {}
};

}  // namespace tallerion
