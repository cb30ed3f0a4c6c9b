#include <exception>
#include <filesystem>
#include <iostream>

#include "app/app.h"
#include "app/program_exit.h"
#include "media/mixer_sound_output.h"
#include "screens/main_menu.h"
#include "toolkit/sdl_platform.h"

int main() {
  using namespace tallerion;
  try {
    // The game's own folder is its working directory: WAV files, pictures and state files.
    const std::filesystem::path game_directory = std::filesystem::current_path();
    auto first_frame = screens::Form1::FirstFrameNeeds();
    SdlPlatform platform(std::string(kProgramTitle), game_directory / "pictures",
                         {std::move(first_frame.pictures), std::move(first_frame.fonts)});
    MixerSoundOutput sound(game_directory);
    App app(platform, sound, game_directory);
    app.Start();
    app.Run();
  } catch (const ProgramExit&) {
    return 0;
  } catch (const NoDisplay& error) {
    std::cerr << "tallerion: " << error.what()
              << ". The game needs a desktop session; without one, start it under xvfb-run.\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "tallerion: stopped by an unexpected error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
