#include "recipes.h"

#include <array>

namespace synth {

std::span<const Recipe> Recipes() {
  static constexpr std::array<Recipe, 14> kRecipes = {{
      {"intro.wav", true, MenuTheme},
      {"jo.wav", false, CorrectSting},
      {"rossz.wav", false, WrongSting},
      {"nameb.wav", true, NameEntryTheme},
      {"1kerdes.wav", false, FirstQuestionSting},
      {"fel.wav", false, QuestionShownCue},
      {"gond.wav", true, ThinkingTheme},
      {"jelol.wav", false, OptionMarkedCue},
      {"szakasz.wav", false, MilestoneSuspense},
      {"garnyer.wav", false, MilestoneFanfare},
      {"megall.wav", true, GameOverTheme},
      {"help1.wav", false, FiftyFiftyCue},
      {"help2.wav", false, TelephoneCue},
      {"help3.wav", false, AudienceCue},
  }};
  return kRecipes;
}

}  // namespace synth
