#pragma once

#include <set>
#include <string>
#include <vector>

#include "media/sound_output.h"
#include "toolkit/platform.h"

namespace tallerion {

// A sound back end for tests: logs every request with its virtual time, and can be told to
// refuse some.
class RecordingSoundOutput : public SoundOutput {
 public:
  struct Entry {
    double at;
    std::string op;  // "once", "loop" or "stop"
    std::string file;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  explicit RecordingSoundOutput(Platform& clock) : clock_(clock) {}

  bool Play(std::string_view file, bool loop) override;
  bool Stop() override;
  // Muting is remembered, not logged: the log holds the game's requests only.
  void SetMuted(bool muted) override { muted_ = muted; }
  bool Muted() const { return muted_; }

  const std::vector<Entry>& Log() const { return log_; }
  // What is sounding now: the file, or "" for silence. A sound played once is taken as over
  // only when something else replaces it.
  const std::string& Current() const { return current_; }

  void RefusePlaying(std::string file) { refused_.insert(std::move(file)); }
  void RefuseStopping(bool refuse) { refuse_stop_ = refuse; }

 private:
  Platform& clock_;
  std::vector<Entry> log_;
  std::string current_;
  std::set<std::string> refused_;
  bool refuse_stop_ = false;
  bool muted_ = false;
};

}  // namespace tallerion
