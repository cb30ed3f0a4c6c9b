#pragma once

#include <string_view>

#include "media/speech_output.h"

namespace tallerion {

// The game's read-aloud voice, off unless the player asks for it. Texts are given as the
// screen shows them and said as a Hungarian reads them. Sound's mute never reaches it.
class Voice {
 public:
  explicit Voice(SpeechOutput& output) : output_(&output) {}

  void UseOutput(SpeechOutput& output) { output_ = &output; }

  bool On() const { return on_; }
  // Turned on, it says so; turned off, it falls silent at once.
  void SetOn(bool on);
  void Toggle() { SetOn(!on_); }

  // Cuts off what is being said and says this instead.
  void Say(std::string_view shown);
  void Stop();

 private:
  SpeechOutput* output_;
  bool on_ = false;
};

}  // namespace tallerion
