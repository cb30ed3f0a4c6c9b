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
// so the voice starts before a long text is done and the game loop never waits for it. The
// synthesiser is started with the first text, not before: a game nobody asked to read aloud
// neither maps it nor holds its dictionary. Without the synthesiser or its voice, everything is
// accepted and nothing sounds.
class EspeakSpeechOutput : public SpeechOutput {
 public:
  // espeak-ng speaks at this rate whatever the device's.
  static constexpr int kRate = 22050;

  explicit EspeakSpeechOutput(VoiceStream& stream, std::string voice = "hu");
  ~EspeakSpeechOutput() override;
  EspeakSpeechOutput(const EspeakSpeechOutput&) = delete;
  EspeakSpeechOutput& operator=(const EspeakSpeechOutput&) = delete;

  void Say(std::string text) override;
  void Stop() override;

  // Starts the synthesiser and loads the voice if they are not yet (some milliseconds, once, on
  // the calling thread); whether they loaded.
  bool Ready();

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
  const std::string voice_;
  bool loaded_ = false;
  std::thread worker_;
};

}  // namespace tallerion
