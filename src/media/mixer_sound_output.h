#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/device_retry.h"
#include "media/gain_fade.h"
#include "media/sound_output.h"
#include "media/voice_stream.h"

namespace tallerion {

struct MixChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

// SDL2_mixer with one reserved channel: playing on it halts whatever it played before, which
// is exactly "one sound at a time". WAV files come from the game's directory and are kept once
// loaded. Without an audio device everything is accepted and nothing sounds. A device that goes
// away while the game runs is asked for again now and then, and sound comes back with the next
// sound once it is there.
class MixerSoundOutput : public SoundOutput, private DeviceRetry::Device {
 public:
  explicit MixerSoundOutput(std::filesystem::path directory);
  ~MixerSoundOutput() override;
  MixerSoundOutput(const MixerSoundOutput&) = delete;
  MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

  bool Play(std::string_view file, bool loop) override;
  bool Stop() override;
  // The channel's sound fades to nought and back; what plays keeps playing.
  void SetMuted(bool muted) override;

  // The read-aloud voice: mixed over everything the channel plays, after its volume, so mute
  // never reaches it; while it speaks, the rest is held down.
  void AttachVoice(VoiceStream& voice);

  bool HasDevice() const { return open_; }
  // How many times a device was opened in this run: once, plus once per comeback.
  int Openings() const { return openings_; }

 private:
  bool Open() override;
  void Close() override;
  Mix_Chunk* Chunk(std::string_view file);
  static int OnEvent(void* self, SDL_Event* event);
  // Puts the fade on the channel's sound; the mixer drops it whenever the channel stops.
  void AttachFade();
  static void ApplyFade(int channel, void* stream, int length, void* self);
  static void MixVoice(int channel, void* stream, int bytes, void* self);

  std::filesystem::path directory_;
  bool audio_started_ = false;
  bool open_ = false;
  bool muted_ = false;
  int openings_ = 0;
  DeviceRetry retry_;
  std::map<std::string, ChunkPtr, std::less<>> chunks_;
  std::vector<std::uint8_t> alert_wav_;
  ChunkPtr alert_;
  // The mute's fade where the device gives 16-bit samples; elsewhere the mute is the channel's
  // volume, at once.
  std::unique_ptr<GainFade> fade_;
  int output_channels_ = 2;
  // Set from the game's thread, read on the device's.
  std::atomic<VoiceStream*> voice_ = nullptr;
  int rate_ = 0;
};

}  // namespace tallerion
