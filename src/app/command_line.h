#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace tallerion {

// What the player asked for on the command line.
struct CommandLine {
  enum class Action { Play, Help, Version, CheckQuestions, ExportQuestions };
  Action action = Action::Play;
  // Start in a window rather than full screen.
  bool window = false;
  // Start with the screens read aloud (the O key turns it off and on).
  bool read_aloud = false;
  // The question set to play (--questions, or the only file named), to check, or to write the
  // built-in bank to; empty to play the built-in bank.
  std::string questions;
};

// The command line cannot be understood; the message is one line in the player's language.
struct CommandLineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the arguments that follow the program's name. Throws CommandLineError.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The texts that --help and --version print, in the player's language.
std::string HelpText();
std::string VersionText();

}  // namespace tallerion
