#pragma once

#include <optional>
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
  // Draw every text so that it stands out from what lies under it (the H key switches it).
  bool high_contrast = false;
  // The question set to play (--questions, or the only file named), to check, or to write the
  // built-in bank to; empty to play the built-in bank.
  std::string questions;
  // --class-vote: where the phones' server listens, "ADDRESS[:PORT]" as given; empty for
  // the machine's first network address. Nothing: the class vote is off.
  std::optional<std::string> class_vote;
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
