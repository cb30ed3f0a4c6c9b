#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "app/app.h"
#include "app/program_exit.h"
#include "media/recording_sound_output.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"
#include "toolkit/headless_platform.h"

namespace tallerion {

// Sound log entries read plainly in a failing test.
inline void PrintTo(const RecordingSoundOutput::Entry& e, std::ostream* out) {
  *out << "{" << e.at << " " << e.op << " " << e.file << "}";
}

}  // namespace tallerion

namespace tallerion::testing {

// A whole game on the headless platform, in virtual time from 0, with its state files in a
// directory of its own (or in a state folder given), every sound request logged and the random
// draws scriptable.
struct GameFixture {
  TempDir dir;
  std::filesystem::path state = dir.path();
  HeadlessPlatform platform{0.0};
  RecordingSoundOutput sound{platform};
  App app{platform, sound, state};
  ScriptedRandom random;

  GameFixture() { app.UseRandomSource(random); }
  explicit GameFixture(std::filesystem::path state_folder) : state(std::move(state_folder)) {
    app.UseRandomSource(random);
  }

  // A state file's bytes; empty when it is missing.
  std::string StateFile(const std::string& name) const {
    std::ifstream in(state / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Starts the program and plays the script to its end; true if the program ended itself.
  bool StartAndRun() {
    try {
      app.Start();
      app.Run();
    } catch (const ProgramExit&) {
      return true;
    }
    return false;
  }

  // The draw values that make the next question of any level slot 12: group 1 (bound 100),
  // then 12.
  void NextDrawIsSlot12() { random.Queue({0.2, 0.125}); }
};

}  // namespace tallerion::testing
