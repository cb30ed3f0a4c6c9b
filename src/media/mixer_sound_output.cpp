#include "media/mixer_sound_output.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "media/alert_tone.h"
#include "media/alsa_messages.h"

namespace tallerion {

namespace {

// Frames the device asks for at a time: about 46 ms, as much as a sound may start late.
constexpr Uint16 kDeviceFrames = 2048;

}  // namespace

MixerSoundOutput::MixerSoundOutput(std::filesystem::path directory, Opening opening)
    : directory_(std::move(directory)),
      retry_(*this, [] { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }) {
  if (opening == Opening::Now)
    OpenDevice();
}

void MixerSoundOutput::OpenDevice() {
  if (std::exchange(device_asked_, true))
    return;
  const auto waiting = std::exchange(waiting_, std::nullopt);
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
  if (waiting)
    Play(waiting->first, waiting->second);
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
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kDeviceFrames;
  wanted.callback = Fill;
  wanted.userdata = this;
  // No change allowed: SDL converts to what the device really takes, so the mixing below
  // always sees the format it asked for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0)
    return false;
  open_ = true;
  ++openings_;
  if (alert_ == nullptr) {
    const std::vector<std::uint8_t> wav = AlertToneWav();
    alert_ = std::make_shared<const Samples>(
        Decode(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()))));
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void MixerSoundOutput::Close() {
  if (!open_)
    return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  sound_.reset();
  open_ = false;
}

void MixerSoundOutput::AttachVoice(VoiceStream& voice) {
  voice_ = &voice;
}

// A WAV file's sound converted to 16-bit stereo at the device's rate, in the loader's own buffer
// (grown for the conversion where the file differs); empty if it cannot be read.
MixerSoundOutput::Samples MixerSoundOutput::Decode(SDL_RWops* file) {
  if (file == nullptr)
    return {};
  SDL_AudioSpec spec{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(file, 1, &spec, &raw, &length) == nullptr)
    return {};
  Samples::Buffer owned(raw);
  SDL_AudioCVT convert{};
  const int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq,
                                       AUDIO_S16SYS, kChannels, kRate);
  if (needed < 0)
    return {};
  std::size_t bytes = length;
  if (needed == 1) {
    // Converted in place, in room for what the conversion may grow it to.
    const std::size_t room =
        static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult));
    auto* grown = static_cast<Uint8*>(SDL_realloc(owned.get(), room));
    if (grown == nullptr)
      return {};
    static_cast<void>(owned.release());
    owned.reset(grown);
    convert.buf = grown;
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0)
      return {};
    bytes = static_cast<std::size_t>(convert.len_cvt);
  }
  const std::size_t frame_bytes = sizeof(std::int16_t) * kChannels;
  return {std::move(owned), bytes / frame_bytes * kChannels};
}

MixerSoundOutput::Samples MixerSoundOutput::Load(std::string_view file) const {
  const auto path = directory_ / std::filesystem::path(std::string(file));
  return Decode(SDL_RWFromFile(path.c_str(), "rb"));
}

void MixerSoundOutput::Start(std::shared_ptr<const Samples> sound, bool loop) {
  SDL_LockAudioDevice(device_);
  sound_.swap(sound);
  position_ = 0;
  loop_ = loop;
  SDL_UnlockAudioDevice(device_);
  // What played before is let go here, not on the device's thread.
}

void MixerSoundOutput::Fill(void* self, Uint8* stream, int bytes) {
  // On the device's thread, with the device locked.
  auto& output = *static_cast<MixerSoundOutput*>(self);
  const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  std::fill(out.begin(), out.end(), std::int16_t{0});
  std::size_t done = 0;
  while (output.sound_ != nullptr && done < out.size()) {
    const Samples& sound = *output.sound_;
    if (output.position_ >= sound.size()) {
      // A sound played out stays until the next request lets it go on the game's thread.
      if (!output.loop_ || sound.empty())
        break;
      output.position_ = 0;
    }
    const std::size_t take = std::min(out.size() - done, sound.size() - output.position_);
    std::copy_n(sound.data() + output.position_, take,
                out.begin() + static_cast<std::ptrdiff_t>(done));
    output.position_ += take;
    done += take;
  }
  output.fade_.Apply(out.data(), done / kChannels, kChannels);
  if (VoiceStream* voice = output.voice_)
    voice->MixInto(out, kChannels, kRate);
}

bool MixerSoundOutput::Play(std::string_view file, bool loop) {
  if (!device_asked_) {
    waiting_.emplace(std::string(file), loop);
    return true;
  }
  if (!audio_started_ || !retry_.Ready() || !open_)
    return true;
  // What played before goes first: a new sound of several megabytes is read with the old one no
  // longer held. The device plays silence for the moment between.
  Start(nullptr, false);
  auto sound = std::make_shared<const Samples>(Load(file));
  // A missing or broken file sounds the stand-in chime, once even for a looping request: a
  // repeating alert helps no one.
  if (sound->empty()) {
    Start(alert_, false);
    return true;
  }
  Start(std::move(sound), loop);
  return true;
}

bool MixerSoundOutput::Playing() {
  if (!open_)
    return false;
  SDL_LockAudioDevice(device_);
  const bool playing =
      sound_ != nullptr && !sound_->empty() && (loop_ || position_ < sound_->size());
  SDL_UnlockAudioDevice(device_);
  return playing;
}

bool MixerSoundOutput::Stop() {
  waiting_.reset();
  if (!open_)
    return true;
  Start(nullptr, false);
  return true;
}

void MixerSoundOutput::SetMuted(bool muted) {
  fade_.SetAudible(!muted);
}

}  // namespace tallerion
