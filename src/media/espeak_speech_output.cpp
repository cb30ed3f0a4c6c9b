#include "media/espeak_speech_output.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <clocale>
#include <mutex>
#include <span>

#include "toolkit/library_symbol.h"

namespace tallerion {

namespace {

// The functions of libespeak-ng the voice uses. The library is opened the first time a text is
// to be said rather than linked: a game nobody asked to read aloud never maps it, nor the
// Hungarian dictionary and voice it loads at its start.
struct Functions {
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetSynthCallback) set_synth_callback = nullptr;
  decltype(&espeak_SetVoiceByName) set_voice_by_name = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
};

// espeak-ng keeps one synthesiser for the whole process, and ending it and starting it again
// can hang: it is started the first time a voice is asked for and left running to the end of
// the process. Only one thread at a time may use it.
struct Library {
  std::mutex mutex;
  bool started = false;
  int rate = 0;
  Functions call;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Handed to espeak-ng with each text and back with each buffer of samples.
struct Utterance {
  VoiceStream* stream;
  unsigned number;
};

// Opens the library; never closed, as the synthesiser it starts runs to the end.
bool Open(Functions& call) {
  void* library = dlopen(TALLERION_ESPEAK_SONAME, RTLD_NOW | RTLD_LOCAL);
  return library != nullptr && FindSymbol(library, "espeak_Initialize", call.initialize) &&
         FindSymbol(library, "espeak_SetSynthCallback", call.set_synth_callback) &&
         FindSymbol(library, "espeak_SetVoiceByName", call.set_voice_by_name) &&
         FindSymbol(library, "espeak_Synth", call.synth);
}

// Starts the library once per process and chooses the voice; whether the voice is there.
bool StartVoice(const std::string& voice) {
  Library& library = TheLibrary();
  const std::lock_guard lock(library.mutex);
  if (!library.started) {
    library.started = true;
    if (!Open(library.call))
      return false;
    // espeak-ng sets the character type to UTF-8 for the whole process, under the window's
    // keyboard, which was opened under "C" on purpose (see main): it gets back what it had.
    // Its Hungarian is the same under either.
    const std::string character_type = std::setlocale(LC_CTYPE, nullptr);
    library.rate =
        library.call.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
    std::setlocale(LC_CTYPE, character_type.c_str());
    if (library.rate > 0) {
      library.call.set_synth_callback([](short* samples, int count, espeak_EVENT* events) {
        return EspeakSpeechOutput::OnSamples(samples, count, events);
      });
    }
  }
  return library.rate == EspeakSpeechOutput::kRate &&
         library.call.set_voice_by_name(voice.c_str()) == EE_OK;
}

}  // namespace

EspeakSpeechOutput::EspeakSpeechOutput(VoiceStream& stream, std::string voice)
    : stream_(stream), voice_(std::move(voice)) {}

bool EspeakSpeechOutput::Ready() {
  if (!worker_.joinable()) {
    loaded_ = StartVoice(voice_);
    worker_ = std::thread([this] { Run(); });
  }
  return loaded_;
}

EspeakSpeechOutput::~EspeakSpeechOutput() {
  if (!worker_.joinable())
    return;
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
    next_.reset();
  }
  // A text being synthesised is given up at its next buffer.
  stream_.Clear();
  wake_.notify_one();
  worker_.join();
}

void EspeakSpeechOutput::Say(std::string text) {
  Ready();
  {
    const std::lock_guard lock(mutex_);
    next_ = std::move(text);
    // Numbered now, so what was said before falls silent at once and the music is held down
    // from the moment the text is asked for.
    next_utterance_ = stream_.Begin();
  }
  wake_.notify_one();
}

void EspeakSpeechOutput::Stop() {
  const std::lock_guard lock(mutex_);
  next_.reset();
  stream_.Clear();
}

int EspeakSpeechOutput::OnSamples(short* samples, int count, void* events) {
  const auto* event = static_cast<espeak_EVENT*>(events);
  const auto* utterance = static_cast<const Utterance*>(event->user_data);
  if (samples == nullptr || count <= 0 || utterance == nullptr)
    return 0;
  // Non-zero tells espeak-ng to give up the text: it was cut off.
  const std::span<const std::int16_t> block(reinterpret_cast<const std::int16_t*>(samples),
                                            static_cast<std::size_t>(count));
  return utterance->stream->Append(utterance->number, block) ? 0 : 1;
}

void EspeakSpeechOutput::Run() {
  Library& library = TheLibrary();
  while (true) {
    std::string text;
    Utterance utterance{&stream_, 0};
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || next_.has_value(); });
      if (quit_)
        break;
      text = std::move(*next_);
      next_.reset();
      utterance.number = next_utterance_;
    }
    if (loaded_) {
      const std::lock_guard lock(library.mutex);
      library.call.synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, &utterance);
    }
    stream_.Finish(utterance.number);
  }
}

}  // namespace tallerion
