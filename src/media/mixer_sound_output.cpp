#include "media/mixer_sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <span>

#include "media/alert_tone.h"
#include "media/alsa_messages.h"

namespace tallerion {

namespace {
constexpr int kChannel = 0;
}

MixerSoundOutput::MixerSoundOutput(std::filesystem::path directory)
    : directory_(std::move(directory)),
      retry_(*this, [] { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }) {
  SilenceAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return;
  audio_started_ = true;
  // A machine without a device at start plays silently for the whole run: asking again would
  // only repeat the sound library's complaints.
  if (!Open()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started_ = false;
    return;
  }
  SDL_AddEventWatch(OnEvent, this);
}

MixerSoundOutput::~MixerSoundOutput() {
  if (!audio_started_)
    return;
  SDL_DelEventWatch(OnEvent, this);
  Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerSoundOutput::OnEvent(void* self, SDL_Event* event) {
  // Called on the thread that found the device gone.
  if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0)
    static_cast<MixerSoundOutput*>(self)->retry_.Lost();
  return 1;
}

bool MixerSoundOutput::Open() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
    return false;
  open_ = true;
  ++openings_;
  Mix_AllocateChannels(1);
  Mix_ReserveChannels(1);
  int rate = 0;
  Uint16 format = 0;
  fade_.reset();
  if (Mix_QuerySpec(&rate, &format, &output_channels_) != 0 && format == AUDIO_S16SYS) {
    fade_ = std::make_unique<GainFade>(rate);
    fade_->SetAudible(!muted_);
  }
  alert_wav_ = AlertToneWav();
  alert_.reset(Mix_LoadWAV_RW(
      SDL_RWFromConstMem(alert_wav_.data(), static_cast<int>(alert_wav_.size())), 1));
  SetMuted(muted_);
  // The voice is mixed over the whole output, after the channel's volume and fade, as signed
  // 16-bit samples, what the device was asked for.
  rate_ = rate;
  if (fade_)
    Mix_RegisterEffect(MIX_CHANNEL_POST, MixVoice, nullptr, this);
  return true;
}

void MixerSoundOutput::AttachVoice(VoiceStream& voice) {
  voice_ = &voice;
}

void MixerSoundOutput::MixVoice(int /*channel*/, void* stream, int bytes, void* self) {
  // On the device's thread.
  auto& output = *static_cast<MixerSoundOutput*>(self);
  VoiceStream* voice = output.voice_;
  if (voice == nullptr)
    return;
  const std::span<std::int16_t> frames(static_cast<std::int16_t*>(stream),
                                       static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  voice->MixInto(frames, output.output_channels_, output.rate_);
}

void MixerSoundOutput::Close() {
  if (!open_)
    return;
  // Loaded sounds are in the old device's format; they are loaded again for a new one.
  Mix_HaltChannel(-1);
  chunks_.clear();
  alert_.reset();
  Mix_UnregisterEffect(MIX_CHANNEL_POST, MixVoice);
  Mix_CloseAudio();
  open_ = false;
}

Mix_Chunk* MixerSoundOutput::Chunk(std::string_view file) {
  if (const auto it = chunks_.find(file); it != chunks_.end())
    return it->second.get();
  const auto path = directory_ / std::filesystem::path(std::string(file));
  ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
  // A missing or broken file is not remembered: it may be there next time.
  if (chunk == nullptr)
    return alert_.get();
  Mix_Chunk* raw = chunk.get();
  chunks_.emplace(std::string(file), std::move(chunk));
  return raw;
}

bool MixerSoundOutput::Play(std::string_view file, bool loop) {
  if (!audio_started_ || !retry_.Ready() || !open_)
    return true;
  Mix_Chunk* chunk = Chunk(file);
  if (chunk == nullptr)
    return false;
  // The stand-in chime sounds once even for a looping request: a repeating alert helps no one.
  const int loops = loop && chunk != alert_.get() ? -1 : 0;
  // Muted, the sound starts unheard until its fade is on it.
  if (fade_ != nullptr && muted_)
    Mix_Volume(kChannel, 0);
  const bool played = Mix_PlayChannel(kChannel, chunk, loops) != -1;
  if (played)
    AttachFade();
  return played;
}

void MixerSoundOutput::AttachFade() {
  if (fade_ == nullptr)
    return;
  const bool attached = Mix_RegisterEffect(kChannel, ApplyFade, nullptr, this) != 0;
  Mix_Volume(kChannel, attached || !muted_ ? MIX_MAX_VOLUME : 0);
}

void MixerSoundOutput::ApplyFade(int /*channel*/, void* stream, int length, void* self) {
  auto& output = *static_cast<MixerSoundOutput*>(self);
  const int channels = std::max(1, output.output_channels_);
  output.fade_->Apply(static_cast<std::int16_t*>(stream),
                      static_cast<std::size_t>(length) / sizeof(std::int16_t) / channels, channels);
}

bool MixerSoundOutput::Stop() {
  if (!open_)
    return true;
  Mix_HaltChannel(kChannel);
  return true;
}

void MixerSoundOutput::SetMuted(bool muted) {
  muted_ = muted;
  if (!open_)
    return;
  if (fade_ != nullptr) {
    fade_->SetAudible(!muted);
    return;
  }
  Mix_Volume(kChannel, muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace tallerion
