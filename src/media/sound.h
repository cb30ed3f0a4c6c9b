#pragma once

#include <string_view>

#include "media/sound_output.h"
#include "toolkit/platform.h"

namespace tallerion {

// The game's three sound operations. A request the back end refuses is reported in a modal
// message box, after which the caller goes on.
class Sound {
 public:
  Sound(SoundOutput& output, Platform& platform);

  bool PlayOnce(std::string_view file);
  bool PlayLoop(std::string_view file);
  bool StopSound();

  // The player's mute for the rest of the run: only the output falls silent.
  void ToggleMute();
  bool Muted() const { return muted_; }

 private:
  bool Play(std::string_view file, bool loop);

  SoundOutput& output_;
  Platform& platform_;
  bool muted_ = false;
};

// The title of every message box of the game.
inline constexpr std::string_view kProgramTitle = "Tallerion";

}  // namespace tallerion
