#include "media/voice.h"

#include "media/spoken_text.h"

namespace tallerion {

void Voice::SetOn(bool on) {
  if (on == on_)
    return;
  if (on_)
    output_->Stop();
  on_ = on;
  Say("Felolvasás bekapcsolva.");
}

void Voice::Say(std::string_view shown) {
  if (!on_)
    return;
  const std::string said = SpokenText(shown);
  if (!said.empty())
    output_->Say(said);
}

void Voice::Stop() {
  if (on_)
    output_->Stop();
}

}  // namespace tallerion
