#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "media/espeak_speech_output.h"
#include "media/hungarian_numbers.h"
#include "media/mixer_sound_output.h"
#include "media/recording_speech_output.h"
#include "media/spoken_text.h"
#include "media/voice.h"
#include "media/voice_stream.h"
#include "support/temp_dir.h"
#include "toolkit/headless_platform.h"

namespace tallerion {
namespace {

using namespace std::chrono_literals;

TEST(HungarianNumber, SaysNumbersAsTheSpellingRulesWriteThem) {
  struct Case {
    std::uint64_t number;
    const char* alone;
    const char* before_noun;
  };
  const Case cases[] = {
      {0, "nulla", "nulla"},
      {1, "egy", "egy"},
      {2, "kettő", "két"},
      {10, "tíz", "tíz"},
      {11, "tizenegy", "tizenegy"},
      {20, "húsz", "húsz"},
      {21, "huszonegy", "huszonegy"},
      {22, "huszonkettő", "huszonkét"},
      {99, "kilencvenkilenc", "kilencvenkilenc"},
      {100, "száz", "száz"},
      {102, "százkettő", "százkét"},
      {200, "kétszáz", "kétszáz"},
      {999, "kilencszázkilencvenkilenc", "kilencszázkilencvenkilenc"},
      {1000, "ezer", "ezer"},
      {1500, "ezerötszáz", "ezerötszáz"},
      {2000, "kétezer", "kétezer"},
      // Above 2000 the groups of three figures are joined by hyphens.
      {2001, "kétezer-egy", "kétezer-egy"},
      {5000, "ötezer", "ötezer"},
      {12000, "tizenkétezer", "tizenkétezer"},
      {25000, "huszonötezer", "huszonötezer"},
      {100000, "százezer", "százezer"},
      {500000, "ötszázezer", "ötszázezer"},
      {1000000, "egymillió", "egymillió"},
      {1001000, "egymillió-egyezer", "egymillió-egyezer"},
      {1500000, "egymillió-ötszázezer", "egymillió-ötszázezer"},
      {1234567, "egymillió-kétszázharmincnégyezer-ötszázhatvanhét",
       "egymillió-kétszázharmincnégyezer-ötszázhatvanhét"},
      {3000002, "hárommillió-kettő", "hárommillió-két"},
      {40000000, "negyvenmillió", "negyvenmillió"},
      {2000000000, "kétmilliárd", "kétmilliárd"},
      {1000000000000, "egybillió", "egybillió"},
      {1000000000000000,
       "egy nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla "
       "nulla nulla nulla nulla",
       "egy nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla nulla "
       "nulla"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HungarianNumber(c.number), c.alone) << c.number;
    EXPECT_EQ(HungarianNumber(c.number, NumberUse::BeforeNoun), c.before_noun) << c.number;
  }
}

TEST(SpokenText, FiguresBecomeWordsAndDecorationsGo) {
  struct Case {
    const char* shown;
    const char* said;
  };
  const Case cases[] = {
      {"500 000 Ft", "ötszázezer forint"},
      {"5 000 Ft", "ötezer forint"},
      {"40 000 000 Ft", "negyvenmillió forint"},
      // The prize set with no-break spaces, so that it never breaks across lines.
      {"1\u00A0500\u00A0000\u00A0Ft", "egymillió-ötszázezer forint"},
      {"1\u202F500\u202F000 Ft", "egymillió-ötszázezer forint"},
      {"0 Ft", "nulla forint"},
      {"2 Ft", "két forint"},
      {"A: 12%, B: 40%", "A: tizenkét százalék, B: negyven százalék"},
      {"esélye 50%-ra emelkedik.", "esélye ötven százalékra emelkedik."},
      {"akár 40 millió forintot", "akár negyven millió forintot"},
      {"15 kérdésre", "tizenöt kérdésre"},
      {"Hány lába van 2 póknak?", "Hány lába van két póknak?"},
      // Figures not in groups of three stay apart.
      {"2 3", "kettő három"},
      {"1234", "ezerkétszázharmincnégy"},
      {"<<< Vissza a menübe", "Vissza a menübe"},
      {"Következő oldal >>>", "Következő oldal"},
      {"Gratulálok !!!", "Gratulálok!"},
      {"Nyereménye :", "Nyereménye:"},
      {"egy\nkét  sor", "egy két sor"},
      {"Ftx Ft", "Ftx forint"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpokenText(c.shown), c.said) << c.shown;
}

TEST(Voice, SaysNothingUntilTurnedOnAndSaysFiguresInWords) {
  HeadlessPlatform clock{0.0};
  RecordingSpeechOutput output{clock};
  Voice voice{output};
  voice.Say("Új játék");
  voice.Stop();
  EXPECT_TRUE(output.Log().empty()) << "off, it is silent";
  voice.Toggle();
  voice.Say("500 000 Ft");
  voice.Say("<<<");  // nothing left to say
  voice.Toggle();
  voice.Say("Új játék");
  using Entry = RecordingSpeechOutput::Entry;
  EXPECT_EQ(output.Log(), (std::vector<Entry>{{0, "say", "Felolvasás bekapcsolva."},
                                              {0, "say", "ötszázezer forint"},
                                              {0, "stop", ""}}));
}

// A device of 44100 frames a second in stereo, under a voice of 22050 samples a second.
constexpr int kDeviceRate = 44100;
constexpr int kVoiceRate = 22050;

std::vector<std::int16_t> Music(int frames, std::int16_t level) {
  return std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, level);
}

TEST(VoiceStream, HoldsTheRestAtAThirdWhileItSpeaksAndLetsItBackAfter) {
  VoiceStream stream(kVoiceRate);
  std::vector<std::int16_t> block = Music(4410, 3000);
  stream.MixInto(block, 2, kDeviceRate);
  EXPECT_EQ(block, Music(4410, 3000)) << "without a voice the sound passes unchanged";

  const unsigned utterance = stream.Begin();
  EXPECT_TRUE(stream.Append(utterance, std::vector<std::int16_t>(kVoiceRate, 900)));
  stream.Finish(utterance);
  block = Music(4410, 3000);
  stream.MixInto(block, 2, kDeviceRate);
  EXPECT_GT(block[2], 3000 + 800) << "the level comes down on a slope, not at a step";
  EXPECT_EQ(block.back(), 1000 + 900) << "a third of the music under the voice";
  EXPECT_EQ(block[block.size() - 2], block.back()) << "both channels alike";

  // One second of voice at half the device's rate lasts one second of the device.
  block = Music(kDeviceRate - 4410 - 10, 3000);
  stream.MixInto(block, 2, kDeviceRate);
  EXPECT_TRUE(stream.Speaking());
  block = Music(4410, 3000);
  stream.MixInto(block, 2, kDeviceRate);
  EXPECT_FALSE(stream.Speaking());
  EXPECT_EQ(block.back(), 3000) << "the music back at its level";
}

TEST(VoiceStream, ACutOffUtteranceFallsSilentAtOnceAndTakesNoMoreSamples) {
  VoiceStream stream(kVoiceRate);
  const unsigned first = stream.Begin();
  EXPECT_TRUE(stream.Speaking()) << "pending from the moment it is asked for";
  EXPECT_TRUE(stream.Append(first, std::vector<std::int16_t>(kVoiceRate, 900)));
  const unsigned second = stream.Begin();
  EXPECT_FALSE(stream.Append(first, std::vector<std::int16_t>(100, 900)))
      << "the synthesiser is told to give the first one up";
  std::vector<std::int16_t> block = Music(1000, 0);
  stream.MixInto(block, 2, kDeviceRate);
  EXPECT_EQ(block, Music(1000, 0)) << "nothing of the first one sounds after the second";
  stream.Finish(first);
  EXPECT_TRUE(stream.Speaking()) << "the old one's end is not the new one's";
  stream.Clear();
  EXPECT_FALSE(stream.Speaking());
  EXPECT_FALSE(stream.Append(second, std::vector<std::int16_t>(100, 900)));
}

// A game that never reads aloud never maps the synthesiser; the first text opens it. (ctest runs
// each test in a process of its own; run with the others, this one must come before them.)
TEST(EspeakSpeechOutput, TheSynthesiserIsOpenedWithTheFirstText) {
  const auto mapped = [] {
    void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr)
      dlclose(library);
    return library != nullptr;
  };
  ASSERT_FALSE(mapped()) << "linked to the game, or opened by an earlier test";
  VoiceStream stream(EspeakSpeechOutput::kRate);
  {
    EspeakSpeechOutput speech(stream);
    speech.Stop();
    EXPECT_FALSE(mapped()) << "made and stopped, never asked to say anything";
  }
  EspeakSpeechOutput speech(stream);
  speech.Say("Igen.");
  EXPECT_TRUE(mapped());
  speech.Stop();
}

// The real synthesiser: espeak-ng's Hungarian voice loads, and a sentence gives samples; a text
// cut off leaves the thread free for the next.
TEST(EspeakSpeechOutput, TheHungarianVoiceLoadsAndASentenceGivesSamples) {
  // The window's keyboard is read under the "C" character type; starting the synthesiser, which
  // sets its own for the process, leaves it so.
  const std::string character_type = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C");
  VoiceStream stream(EspeakSpeechOutput::kRate);
  EspeakSpeechOutput speech(stream);
  EXPECT_TRUE(speech.Ready());
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  std::setlocale(LC_CTYPE, character_type.c_str());
  ASSERT_TRUE(speech.Ready());
  // Pulls the stream as a device would, until the voice is done or a generous deadline.
  const auto listen = [&stream] {
    std::vector<std::int16_t> heard;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (stream.Speaking() && std::chrono::steady_clock::now() < deadline) {
      std::vector<std::int16_t> block(2205, 0);
      stream.MixInto(block, 1, EspeakSpeechOutput::kRate);
      heard.insert(heard.end(), block.begin(), block.end());
      std::this_thread::sleep_for(5ms);
    }
    return heard;
  };
  const auto loud = [](const std::vector<std::int16_t>& samples) {
    int count = 0;
    for (std::int16_t s : samples)
      count += s > 1000 || s < -1000 ? 1 : 0;
    return count;
  };

  speech.Say("Jó napot kívánok, ötszázezer forintért játszunk.");
  const std::vector<std::int16_t> sentence = listen();
  EXPECT_FALSE(stream.Speaking());
  EXPECT_GT(loud(sentence), EspeakSpeechOutput::kRate / 4) << "at least a quarter second of voice";

  speech.Say("Ez egy nagyon hosszú mondat, amelyet senki sem hallgat végig, mert félbeszakad.");
  speech.Stop();
  EXPECT_FALSE(stream.Speaking()) << "stopped at once";
  speech.Say("Igen.");
  EXPECT_GT(loud(listen()), 0) << "the next text is said";
}

TEST(EspeakSpeechOutput, AVoiceThatIsNotThereSaysNothingAndHoldsNothingUp) {
  VoiceStream stream(EspeakSpeechOutput::kRate);
  EspeakSpeechOutput speech(stream, "no-such-voice");
  EXPECT_FALSE(speech.Ready());
  speech.Say("Új játék");
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (stream.Speaking() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(stream.Speaking()) << "the text is done with, so nothing stays held down";
}

// A 16-bit mono WAV file of a square wave at 44100 Hz.
std::string SquareWave(std::int16_t level, int samples) {
  std::string wav = "RIFF";
  const auto put = [&wav](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  put(36 + static_cast<std::uint32_t>(samples) * 2, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(44100, 4);
  put(88200, 4);
  put(2, 2);
  put(16, 2);
  wav += "data";
  put(static_cast<std::uint32_t>(samples) * 2, 4);
  for (int i = 0; i < samples; ++i)
    put(static_cast<std::uint16_t>(i / 50 % 2 == 0 ? level : -level), 2);
  return wav;
}

// M mutes the music and the effects; the voice goes on through the real mixer and a device:
// SDL's disk driver writes what the device would play.
TEST(MixerVoice, MuteLeavesTheVoiceAlone) {
  testing::TempDir dir;
  dir.Put("tone.wav", SquareWave(12000, 44100));
  const std::filesystem::path played = dir.path() / "played.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  const auto samples = [&played] {
    std::ifstream in(played, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> out(bytes.size() / 2);
    if (!out.empty())
      std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
  };
  // Waits for what the device played to pass the predicate, under one generous deadline.
  const auto wait_for = [&samples](auto predicate) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (predicate(samples()))
        return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  };
  VoiceStream voice(kVoiceRate);
  {
    MixerSoundOutput mixer(dir.path());
    ASSERT_TRUE(mixer.HasDevice());
    mixer.AttachVoice(voice);
    mixer.SetMuted(true);
    ASSERT_TRUE(mixer.Play("tone.wav", true));
    // Muted music: a quarter second of silence, once the mute's fade is done.
    ASSERT_TRUE(wait_for([](const auto& s) { return s.size() >= 44100 * 2; }));
    const std::vector<std::int16_t> muted = samples();
    const std::size_t before_voice = muted.size();
    for (std::size_t i = before_voice - 44100 / 2; i < before_voice; ++i)
      ASSERT_EQ(muted[i], 0) << "muted music sounds at " << i;

    const unsigned utterance = voice.Begin();
    voice.Append(utterance, std::vector<std::int16_t>(kVoiceRate, 7000));
    voice.Finish(utterance);
    EXPECT_TRUE(wait_for([before_voice](const auto& s) {
      for (std::size_t i = before_voice; i < s.size(); ++i) {
        if (s[i] == 7000)
          return true;
      }
      return false;
    })) << "the voice is heard, alone, over the muted music";
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace tallerion
