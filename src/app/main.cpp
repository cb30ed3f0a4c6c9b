#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <system_error>

#include "app/app.h"
#include "app/class_vote_start.h"
#include "app/command_line.h"
#include "app/game_folders.h"
#include "app/messages.h"
#include "app/program_exit.h"
#include "app/question_set_report.h"
#include "app/wayland_messages.h"
#include "media/espeak_speech_output.h"
#include "media/mixer_sound_output.h"
#include "media/voice_stream.h"
#include "questions/set_export.h"
#include "screens/main_menu.h"
#include "screens/menu_question_set.h"
#include "toolkit/sdl_platform.h"
#include "toolkit/text_layout.h"

namespace {

// Exit code for a command line that cannot be understood, as getopt-style programs give.
constexpr int kUsageError = 2;

// --check-questions: the report on standard output; 0 for a set that can be played, else 1.
int CheckQuestions(const std::string& file) {
  using namespace tallerion;
  const SetReading reading = ReadQuestionSetFile(file);
  for (const std::string& line : SetReport(reading, Language::Player))
    std::cout << file << ": " << line << '\n';
  return reading.set ? 0 : 1;
}

// --export-questions: the built-in bank as an .xlsx workbook or a CSV file, by the name's
// extension; never over an existing file, and never half a file.
int ExportQuestions(const std::string& file) {
  using namespace tallerion;
  const QuestionSet bank;
  const std::error_code error = ExportQuestionSet(bank, file);
  if (error == std::errc::file_exists) {
    std::cerr << "tallerion: " << Tr("'{1}' already exists; name a new file", {file}) << '\n';
    return 1;
  }
  if (error) {
    std::cerr << "tallerion: " << Tr("cannot write '{1}': {2}", {file, error.message()}) << '\n';
    return 1;
  }
  std::cout << Tr("{1}: the built-in {2} questions are written",
                  {file, std::to_string(bank.Count())})
            << '\n';
  return 0;
}

// Why a state folder cannot be written, as a player reads it on the screen.
std::string StateFolderReason(int error) {
  switch (error) {
    case 0:
      return "a helyén valami más áll, nem mappa";
    case EACCES:
    case EPERM:
      return "nincs jogod írni bele";
    case EROFS:
      return "csak olvasható lemezen van";
    case ENOSPC:
    case EDQUOT:
      return "betelt a lemez";
    default:
      return std::strerror(error);
  }
}

// Started from a desktop's menu, standard error is seen by nobody: a game that cannot start
// for want of a state folder says so on the screen too.
void ShowStateFolderFault(const tallerion::StateFolderError& error) {
  tallerion::ShowStartMessage(
      tallerion::kProgramTitle,
      "A játék nem tudja hová menteni az állását, ezért nem indul el.\n\nA(z) „" +
          error.folder.string() + "” mappa nem írható: " + StateFolderReason(error.error) +
          ".\n\nAdj írási jogot a mappához, vagy indítsd a játékot egy írható mappából.");
}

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
      case CommandLine::Action::CheckQuestions:
        return CheckQuestions(command_line.questions);
      case CommandLine::Action::ExportQuestions:
        return ExportQuestions(command_line.questions);
      case CommandLine::Action::Play:
        break;
    }
    // A set named at start is read and checked whole before any window opens. One with faults
    // is reported on standard error, and the game opens with the built-in questions and the
    // same notice a drop shows: started from a file manager, nobody reads standard error.
    std::optional<SetReading> refused;
    std::optional<QuestionSet> questions;
    if (!command_line.questions.empty()) {
      SetReading reading = ReadQuestionSetFile(command_line.questions);
      if (reading.set) {
        // A set that plays may still have been read differently from what was meant.
        for (const std::string& line : SetNotes(reading, Language::Player))
          std::cerr << "tallerion: " << command_line.questions << ": " << line << '\n';
        questions = std::move(reading.set);
      } else {
        for (const std::string& line : SetReport(reading, Language::Player))
          std::cerr << "tallerion: " << command_line.questions << ": " << line << '\n';
        refused = std::move(reading);
      }
    }
    const GameFolders folders = FindGameFolders(program, std::filesystem::current_path(),
                                                std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (!folders.notice.empty())
      std::cerr << "tallerion: " << folders.notice << '\n';
    // An installed game works in the player's state folder, never in the install prefix; so
    // does one whose working directory cannot be written to.
    if (folders.state != std::filesystem::current_path())
      std::filesystem::current_path(folders.state);
    const std::filesystem::path pictures = folders.data / "pictures";
    UseFontFolder(folders.data / "fonts");
    SilenceWaylandMessages();
    // The window opens under the C character type, as SDL's X11 keyboard and window name were
    // made for: under UTF-8 it reads keys through the X input method, which loses letters typed
    // on keys remapped for the moment (as xdotool and on-screen keyboards type ő), and names the
    // window in a type that tools reading WM_NAME cannot see. The system's texts printed before
    // (the command-line actions, the folders, a set named at start) came through whole.
    std::setlocale(LC_CTYPE, "C");
    auto first_frame = screens::Form1::FirstFrameNeeds();
    SdlPlatform platform(
        std::string(kProgramTitle), pictures,
        {std::move(first_frame.pictures), std::move(first_frame.fonts)}, !command_line.window,
        std::string("tallerion: ") + Tr("the connection to the display was lost."));
    platform.SetWindowIcon(pictures / "title-logo.svg");
    // The voice's stream outlives the device that plays it.
    VoiceStream voice(EspeakSpeechOutput::kRate);
    MixerSoundOutput sound(folders.data, MixerSoundOutput::Opening::Later);
    sound.AttachVoice(voice);
    platform.AfterFirstFrame([&sound] { sound.OpenDevice(); });
    // The synthesiser and its voice are loaded with the first text said: O turning the voice on
    // waits for them once, some milliseconds.
    EspeakSpeechOutput speech(voice);
    // Made before the game and gone after it: however the game ends, the server stops with it.
    std::unique_ptr<classvote::ClassRoom> class_vote;
    if (command_line.class_vote)
      class_vote = StartClassVote(*command_line.class_vote, program, platform);
    App app(platform, sound, folders.state);
    if (class_vote)
      app.UseClassVote(*class_vote);
    app.Screens().SetHighContrast(command_line.high_contrast);
    app.UseSpeechOutput(speech);
    app.ReadAloud().SetOn(command_line.read_aloud);
    if (questions)
      app.UseQuestions(*questions);
    app.Start();
    if (refused)
      screens::ShowRefusedSet(app, command_line.questions, *refused);
    app.Run();
  } catch (const ProgramExit&) {
    return 0;
  } catch (const StateFolderError& error) {
    std::cerr << "tallerion: " << error.what() << '\n';
    ShowStateFolderFault(error);
    return 1;
  } catch (const FolderError& error) {
    std::cerr << "tallerion: " << error.what() << '\n';
    return 1;
  } catch (const NoDisplay& error) {
    // What failed is the system's own wording; what to do about it is the player's language.
    std::cerr << "tallerion: " << error.what() << ". "
              << Tr("The game needs a desktop session; without one, start it under xvfb-run "
                    "(Debian package xvfb).")
              << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "tallerion: " << Tr("stopped by an unexpected error: {1}", {error.what()}) << '\n';
    return 1;
  }
  return 0;
}
