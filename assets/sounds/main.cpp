// tallerion_synth OUTPUT_DIR: synthesises the game's sound files into OUTPUT_DIR.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include "master.h"
#include "recipes.h"
#include "wav_writer.h"

namespace {

synth::Stereo Produce(const synth::Recipe& recipe) {
  synth::Stereo audio = recipe.compose();
  synth::Master(audio, recipe.loop);
  return audio;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argc > 0 ? argv[0] : "tallerion_synth");
    return 2;
  }
  try {
    const std::filesystem::path dir(argv[1]);
    std::filesystem::create_directories(dir);
    // The pieces share nothing, so they are composed side by side; each result depends only on
    // its recipe, never on the order the threads finish in.
    std::vector<std::future<synth::Stereo>> jobs;
    for (const synth::Recipe& recipe : synth::Recipes()) {
      jobs.push_back(std::async(std::launch::async, Produce, std::cref(recipe)));
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const synth::Recipe& recipe = synth::Recipes()[i];
      const synth::Stereo audio = jobs[i].get();
      synth::WriteWav(dir / recipe.file, audio);
      std::printf("%-12s %6.2f s  loudness %6.2f dB  peak %6.2f dBFS\n", recipe.file,
                  synth::ToSeconds(audio.Frames()), synth::LoudnessDb(audio), synth::PeakDb(audio));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tallerion_synth: %s\n", error.what());
    return 1;
  }
  return 0;
}
