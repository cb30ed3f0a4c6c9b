#include "media/alsa_messages.h"

#include <alsa/asoundlib.h>

namespace tallerion {

namespace {

void Discard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
             const char* /*format*/, ...) {}

}  // namespace

void SilenceAlsaMessages() {
  // SDL loads the same libasound.so.2 later, so the handler holds for its ALSA driver too.
  snd_lib_error_set_handler(Discard);
}

}  // namespace tallerion
