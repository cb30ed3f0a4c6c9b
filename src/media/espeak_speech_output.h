#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "media/speech_output.h"
#include "media/voice_stream.h"

namespace tallerion {

// espeak-ng's Hungarian voice, synthesised in the game on a thread of its own: Say only hands
// the text over and returns, and the samples reach the stream a tenth of a second at a time,
// so the voice starts before a long text is done and the game loop never waits for it. Without
// the synthesiser or its voice, everything is accepted and nothing sounds.
class EspeakSpeechOutput : public SpeechOutput {
 public:
  // espeak-ng speaks at this rate whatever the device's.
  static constexpr int kRate = 22050;

  // Starts the synthesiser and loads the voice before it returns (a few milliseconds, once).
  explicit EspeakSpeechOutput(VoiceStream& stream, const std::string& voice = "hu");
  ~EspeakSpeechOutput() override;
  EspeakSpeechOutput(const EspeakSpeechOutput&) = delete;
  EspeakSpeechOutput& operator=(const EspeakSpeechOutput&) = delete;

  void Say(std::string text) override;
  void Stop() override;

  // Whether the synthesiser and its voice loaded.
  bool Ready() const { return loaded_; }

  // Where espeak-ng hands each buffer of samples; not for the game.
  static int OnSamples(short* samples, int count, void* events);

 private:
  void Run();

  VoiceStream& stream_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> next_;
  unsigned next_utterance_ = 0;
  bool quit_ = false;
  const bool loaded_;
  std::thread worker_;
};

}  // namespace tallerion
