#include "media/sound.h"

#include <string>

namespace tallerion {

Sound::Sound(SoundOutput& output, Platform& platform) : output_(output), platform_(platform) {}

bool Sound::PlayOnce(std::string_view file) {
  const bool ok = output_.Play(file, false);
  if (!ok)
    platform_.ShowMessage(kProgramTitle, "Hang lejátszási hiba: " + std::string(file));
  return ok;
}

bool Sound::PlayLoop(std::string_view file) {
  const bool ok = output_.Play(file, true);
  if (!ok)
    platform_.ShowMessage(kProgramTitle, "Hang lejátszási hiba: " + std::string(file));
  return ok;
}

bool Sound::StopSound() {
  const bool ok = output_.Stop();
  if (!ok)
    platform_.ShowMessage(kProgramTitle, "Hang leállítási hiba");
  return ok;
}

}  // namespace tallerion
