#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "media/device_retry.h"
#include "media/gain_fade.h"
#include "media/sound_output.h"
#include "media/voice_stream.h"

namespace tallerion {

// The game's own mixer on an SDL audio device: one sound at a time, a new one replacing the one
// before, the mute's fade on it and the read-aloud voice over it. It needs no more than SDL
// itself, where a mixing library would bring its decoders, a synthesiser and their libraries
// into every game for sounds that are plain WAV files. Only the sound that plays is held; it is
// read from the game's directory each time it starts. Without an audio device everything is
// accepted and nothing sounds. A device that goes away while the game runs is asked for again
// now and then, and sound comes back with the next sound once it is there.
class MixerSoundOutput : public SoundOutput, private DeviceRetry::Device {
 public:
  // What the device is asked for; SDL converts to whatever it really takes.
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  // When the device is opened: at once, or when OpenDevice is called. Finding a device can take
  // a tenth of a second on a machine without a sound server (ALSA looks through every card),
  // which the game spends after its first frame rather than before it.
  enum class Opening { Now, Later };
  explicit MixerSoundOutput(std::filesystem::path directory, Opening opening = Opening::Now);
  ~MixerSoundOutput() override;
  MixerSoundOutput(const MixerSoundOutput&) = delete;
  MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

  // Opens the device, once; a sound asked for before (the last one) starts on it.
  void OpenDevice();

  bool Play(std::string_view file, bool loop) override;
  bool Stop() override;
  // The sound fades to nought and back; what plays keeps playing.
  void SetMuted(bool muted) override;

  // The read-aloud voice: mixed over the sound, after its fade, so mute never reaches it; while
  // it speaks, the sound is held down.
  void AttachVoice(VoiceStream& voice);

  bool HasDevice() const { return open_; }
  // Whether a sound is playing now.
  bool Playing();
  // How many times a device was opened in this run: once, plus once per comeback.
  int Openings() const { return openings_; }

 private:
  // Interleaved 16-bit frames in the device's format, in the one buffer the WAV loader made: a
  // sound of several megabytes is never held twice.
  class Samples {
   public:
    struct Free {
      void operator()(Uint8* buffer) const { SDL_free(buffer); }
    };
    using Buffer = std::unique_ptr<Uint8, Free>;

    Samples() = default;
    Samples(Buffer buffer, std::size_t count) : buffer_(std::move(buffer)), count_(count) {}
    const std::int16_t* data() const {
      return reinterpret_cast<const std::int16_t*>(buffer_.get());
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

   private:
    Buffer buffer_;
    std::size_t count_ = 0;
  };

  bool Open() override;
  void Close() override;
  // A WAV file's sound in the device's format; empty if it cannot be read.
  static Samples Decode(SDL_RWops* file);
  // The file's sound in the device's format; empty if it is missing or cannot be read.
  Samples Load(std::string_view file) const;
  // Puts the sound on the device, in place of what played, and lets the old one go.
  void Start(std::shared_ptr<const Samples> sound, bool loop);
  static int OnEvent(void* self, SDL_Event* event);
  static void Fill(void* self, Uint8* stream, int bytes);

  std::filesystem::path directory_;
  bool device_asked_ = false;
  // The last sound asked for before the device was, and whether it loops.
  std::optional<std::pair<std::string, bool>> waiting_;
  bool audio_started_ = false;
  bool open_ = false;
  int openings_ = 0;
  DeviceRetry retry_;
  SDL_AudioDeviceID device_ = 0;
  std::shared_ptr<const Samples> alert_;
  GainFade fade_{kRate};
  // Set from the game's thread, read on the device's.
  std::atomic<VoiceStream*> voice_ = nullptr;

  // What the device plays; changed only with the device locked.
  std::shared_ptr<const Samples> sound_;
  std::size_t position_ = 0;
  bool loop_ = false;
};

}  // namespace tallerion
