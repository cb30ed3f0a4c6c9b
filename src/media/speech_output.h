#pragma once

#include <string>

namespace tallerion {

// Where the read-aloud voice goes: one text at a time, a new one cutting off the one before.
class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  virtual void Say(std::string text) = 0;
  virtual void Stop() = 0;
};

// The voice of a game that nobody asked to read aloud.
class SilentSpeechOutput : public SpeechOutput {
 public:
  void Say(std::string /*text*/) override {}
  void Stop() override {}
};

}  // namespace tallerion
