// The fourteen sounds of the game, each composed from the instruments, drums and motif.
#pragma once

#include <span>

#include "audio.h"

namespace synth {

struct Recipe {
  const char* file;
  bool loop;  // played looping by the game: the end must flow into the start
  Stereo (*compose)();
};

std::span<const Recipe> Recipes();

// Music that loops (recipes_music.cpp).
Stereo MenuTheme();       // intro.wav
Stereo NameEntryTheme();  // nameb.wav
Stereo ThinkingTheme();   // gond.wav
Stereo GameOverTheme();   // megall.wav

// Short musical stings (recipes_stings.cpp).
Stereo CorrectSting();        // jo.wav
Stereo WrongSting();          // rossz.wav
Stereo FirstQuestionSting();  // 1kerdes.wav
Stereo MilestoneSuspense();   // szakasz.wav
Stereo MilestoneFanfare();    // garnyer.wav

// Cues of the question and the lifelines (recipes_cues.cpp).
Stereo QuestionShownCue();  // fel.wav
Stereo OptionMarkedCue();   // jelol.wav
Stereo FiftyFiftyCue();     // help1.wav
Stereo TelephoneCue();      // help2.wav
Stereo AudienceCue();       // help3.wav

}  // namespace synth
