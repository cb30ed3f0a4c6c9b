#pragma once

#include "app/app.h"
#include "app/program_exit.h"
#include "media/recording_sound_output.h"
#include "support/temp_dir.h"
#include "toolkit/headless_platform.h"

namespace tallerion::testing {

// A whole game on the headless platform, in virtual time from 0, with its state files in a
// directory of its own and every sound request logged.
struct GameFixture {
  TempDir dir;
  HeadlessPlatform platform{0.0};
  RecordingSoundOutput sound{platform};
  App app{platform, sound, dir.path()};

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
};

}  // namespace tallerion::testing
