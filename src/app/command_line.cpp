#include "app/command_line.h"

#include <string_view>
#include <utility>

#include "app/messages.h"
#include "classvote/listen_place.h"

namespace tallerion {

namespace {

// One version for the whole project, set where the build is declared.
constexpr std::string_view kVersion = TALLERION_VERSION;

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  bool files_only = false;  // after "--", a name that starts with '-' is a file too
  // The question file, named once, by an option or on its own.
  const auto take_file = [&line](std::string_view option, std::string_view file,
                                 CommandLine::Action action) {
    if (!line.questions.empty())
      throw CommandLineError(Tr("only one question file can be named; '{1}' is one more", {file}));
    if (file.empty())
      throw CommandLineError(Tr("option '{1}' needs a file name", {option}));
    line.questions = file;
    if (action != CommandLine::Action::Play)
      line.action = action;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (files_only || !argument.starts_with('-') || argument == "-") {
      take_file("", argument, CommandLine::Action::Play);
      continue;
    }
    if (argument == "--") {
      files_only = true;
      continue;
    }
    bool matched = false;
    for (const auto& [option, action] :
         {std::pair{std::string_view("--questions"), CommandLine::Action::Play},
          std::pair{std::string_view("--check-questions"), CommandLine::Action::CheckQuestions},
          std::pair{std::string_view("--export-questions"),
                    CommandLine::Action::ExportQuestions}}) {
      if (argument == option) {
        if (i + 1 == arguments.size())
          throw CommandLineError(Tr("option '{1}' needs a file name", {option}));
        take_file(option, arguments[++i], action);
        matched = true;
      } else if (argument.starts_with(option) && argument[option.size()] == '=') {
        take_file(option, argument.substr(option.size() + 1), action);
        matched = true;
      }
    }
    if (matched)
      continue;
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
    } else if (argument == "--read-aloud") {
      line.read_aloud = true;
    } else if (argument == "--class-vote") {
      line.class_vote = "";
    } else if (argument.starts_with("--class-vote=")) {
      const std::string_view place = argument.substr(std::string_view("--class-vote=").size());
      if (place.empty() || !classvote::ParseListenPlace(place))
        throw CommandLineError(
            Tr("option '--class-vote' takes an IPv4 address and, after a colon, a port (as in "
               "--class-vote=192.168.1.10:8737); '{1}' is not one",
               {place}));
      line.class_vote = std::string(place);
    } else if (argument == "--high-contrast") {
      line.high_contrast = true;
    } else {
      throw CommandLineError(
          Tr("unknown option '{1}'; 'tallerion --help' lists the options", {argument}));
    }
  }
  return line;
}

std::string HelpText() {
  return Tr(
      "Usage: tallerion [OPTION]... [FILE]\n"
      "A Hungarian quiz game: fifteen questions, a prize ladder and three lifelines.\n"
      "FILE, or --questions FILE, plays a question set of your own (.xlsx, .ods, CSV or TSV).\n"
      "\n"
      "  --window                   start in a window instead of full screen\n"
      "  --class-vote[=ADDRESS[:PORT]]\n"
      "                             let the class vote in the audience poll from their\n"
      "                             phones: the game serves a page on ADDRESS (the first\n"
      "                             network address) and PORT (8737 or the next free one)\n"
      "  --high-contrast            draw every text to stand out from its background;\n"
      "                             the H key turns this on and off while playing\n"
      "  --read-aloud               read the screens aloud in Hungarian; O turns it\n"
      "                             off and on, I repeats the question\n"
      "  --questions FILE           play the questions of FILE instead of the built-in ones\n"
      "  --check-questions FILE     check a question set, report its faults and exit\n"
      "  --export-questions FILE    write the built-in questions to FILE and exit; a name\n"
      "                             ending in .xlsx gets a workbook, any other CSV\n"
      "  -h, --help                 show this help and exit\n"
      "  --version                  show the version and exit\n");
}

std::string VersionText() {
  return Tr(
      "Tallerion {1}\n"
      "Licence GPL-3.0-or-later: this is free software, and you may share and change it.\n",
      {kVersion});
}

}  // namespace tallerion
