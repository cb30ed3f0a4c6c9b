#include "app/command_line.h"

#include <string_view>

#include "app/messages.h"

namespace tallerion {

namespace {

constexpr std::string_view kVersion = "1.0.0";

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (argument == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    if (argument == "--window") {
      line.window = true;
    } else if (argument.starts_with('-')) {
      throw CommandLineError(
          Tr("unknown option '{1}'; 'tallerion --help' lists the options", {argument}));
    } else {
      throw CommandLineError(
          Tr("unexpected argument '{1}'; 'tallerion --help' lists the options", {argument}));
    }
  }
  return line;
}

std::string HelpText() {
  return Tr(
      "Usage: tallerion [OPTION]\n"
      "A Hungarian quiz game: fifteen questions, a prize ladder and three lifelines.\n"
      "\n"
      "  --window     start in a window instead of full screen\n"
      "  --help       show this help and exit\n"
      "  --version    show the version and exit\n");
}

std::string VersionText() {
  return Tr(
      "Tallerion {1}\n"
      "Licence GPL-3.0-or-later: this is free software, and you may share and change it.\n",
      {kVersion});
}

}  // namespace tallerion
