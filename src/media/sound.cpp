#include "media/sound.h"

#include <string>

namespace tallerion {

Sound::Sound(SoundOutput& output, Platform& platform) : output_(output), platform_(platform) {}

bool Sound::Play(std::string_view file, bool loop) {
  const bool ok = output_.Play(file, loop);
  if (!ok)
    platform_.ShowMessage(kProgramTitle, "Hang lejátszási hiba: " + std::string(file));
  return ok;
}

bool Sound::PlayOnce(std::string_view file) {
  return Play(file, false);
}

bool Sound::PlayLoop(std::string_view file) {
  return Play(file, true);
}

bool Sound::StopSound() {
  const bool ok = output_.Stop();
  if (!ok)
    platform_.ShowMessage(kProgramTitle, "Hang leállítási hiba");
  return ok;
}

void Sound::ToggleMute() {
  muted_ = !muted_;
  output_.SetMuted(muted_);
}

}  // namespace tallerion
