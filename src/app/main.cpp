#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <system_error>

#include "app/app.h"
#include "app/command_line.h"
#include "app/game_folders.h"
#include "app/messages.h"
#include "app/program_exit.h"
#include "media/mixer_sound_output.h"
#include "screens/main_menu.h"
#include "toolkit/sdl_platform.h"

namespace {

// Exit code for a command line that cannot be understood, as getopt-style programs give.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace tallerion;
  try {
    // The data folder is found from the program's own place, whatever folder it is started in.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
      std::cerr << "tallerion: cannot find where the program lies: " << error.message() << '\n';
      return 1;
    }
    SetUpMessages(FindLocaleFolder(program));
    CommandLine command_line;
    try {
      command_line = ParseCommandLine(std::span<const char* const>(argv + 1, argc - 1));
    } catch (const CommandLineError& refused) {
      std::cerr << "tallerion: " << refused.what() << '\n';
      return kUsageError;
    }
    switch (command_line.action) {
      case CommandLine::Action::Help:
        std::cout << HelpText();
        return 0;
      case CommandLine::Action::Version:
        std::cout << VersionText();
        return 0;
      case CommandLine::Action::Play:
        break;
    }
    const GameFolders folders = FindGameFolders(program, std::filesystem::current_path(),
                                                std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    // An installed game works in the player's state folder, never in the install prefix.
    if (folders.installed)
      std::filesystem::current_path(folders.state);
    const std::filesystem::path pictures = folders.data / "pictures";
    auto first_frame = screens::Form1::FirstFrameNeeds();
    SdlPlatform platform(std::string(kProgramTitle), pictures,
                         {std::move(first_frame.pictures), std::move(first_frame.fonts)},
                         !command_line.window);
    platform.SetWindowIcon(pictures / "title-logo.svg");
    MixerSoundOutput sound(folders.data);
    App app(platform, sound, folders.state);
    app.Start();
    app.Run();
  } catch (const ProgramExit&) {
    return 0;
  } catch (const FolderError& error) {
    std::cerr << "tallerion: " << error.what() << '\n';
    return 1;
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
