#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/random_source.h"
#include "toolkit/form.h"
#include "toolkit/headless_platform.h"

namespace tallerion::tools {

// A generator with a fixed seed, so a scene shows the same question every time.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}
  double Uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void SeedFromClock() override { engine_.seed(seed_); }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

// What a scene may be told besides its name.
struct SceneOptions {
  int level = 1;          // the level of the question a game scene shows
  std::string typed{};    // what the name-entry scene types into its box
  std::string dropped{};  // a question-set file dropped on the menu before anything else
};

// The scenes that tools can bring a game to, by name ("Form1", "Form6:question", ...).
std::vector<std::string> SceneNames();

// Plays the headless game to the scene and returns the form in front. Throws
// std::invalid_argument for an unknown scene.
Form& EnterScene(App& app, HeadlessPlatform& platform, std::string_view scene,
                 const SceneOptions& options = {});

}  // namespace tallerion::tools
