#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/messages.h"

namespace tallerion {
namespace {

CommandLine Parse(std::vector<const char*> arguments) {
  return ParseCommandLine(arguments);
}

TEST(CommandLine, ReadsTheOptions) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLine::Action action;
    bool window;
    bool read_aloud = false;
    bool high_contrast = false;
  };
  const std::vector<Case> cases = {
      {{}, CommandLine::Action::Play, false},
      {{"--window"}, CommandLine::Action::Play, true},
      {{"--help"}, CommandLine::Action::Help, false},
      {{"-h"}, CommandLine::Action::Help, false},
      {{"--version"}, CommandLine::Action::Version, false},
      // Help wins over whatever follows it, as the player asked for it first.
      {{"--help", "--bogus"}, CommandLine::Action::Help, false},
      {{"--window", "--version"}, CommandLine::Action::Version, true},
      {{"--read-aloud"}, CommandLine::Action::Play, false, true},
      {{"--read-aloud", "--window"}, CommandLine::Action::Play, true, true},
      {{"--high-contrast"}, CommandLine::Action::Play, false, false, true},
      {{"--high-contrast", "--window"}, CommandLine::Action::Play, true, false, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << c.arguments.size();
    EXPECT_EQ(line.window, c.window) << c.arguments.size();
    EXPECT_EQ(line.read_aloud, c.read_aloud) << c.arguments.size();
    EXPECT_EQ(line.high_contrast, c.high_contrast) << c.arguments.size();
  }
}

TEST(CommandLine, NamesTheQuestionFileOnce) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLine::Action action;
    std::string questions;
  };
  const std::vector<Case> cases = {
      {{"own.csv"}, CommandLine::Action::Play, "own.csv"},
      {{"--window", "own.csv"}, CommandLine::Action::Play, "own.csv"},
      {{"--questions", "own.csv"}, CommandLine::Action::Play, "own.csv"},
      {{"--questions=own.csv"}, CommandLine::Action::Play, "own.csv"},
      {{"--check-questions", "own.csv"}, CommandLine::Action::CheckQuestions, "own.csv"},
      {{"--export-questions", "new.csv"}, CommandLine::Action::ExportQuestions, "new.csv"},
      {{"--", "-odd.csv"}, CommandLine::Action::Play, "-odd.csv"},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, c.action) << c.arguments.back();
    EXPECT_EQ(line.questions, c.questions) << c.arguments.back();
  }
  for (const std::vector<const char*>& refused : {std::vector<const char*>{"a.csv", "b.csv"},
                                                  {"--questions", "a.csv", "b.csv"},
                                                  {"--check-questions"},
                                                  {"--questions="},
                                                  {"--export-questions", "a.csv", "a.csv"}}) {
    EXPECT_THROW(Parse(refused), CommandLineError) << refused.front();
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowInOneLine) {
  for (const char* argument : {"--bogus", "-x", "--Window", "--questionsx"}) {
    try {
      Parse({argument});
      ADD_FAILURE() << argument << " was accepted";
    } catch (const CommandLineError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(argument), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

// The help names every option the parser takes, each at the start of its line, as a reader of
// --help or of the man page looks for it.
TEST(CommandLine, TheHelpListsEveryOptionItTakes) {
  const std::string help = HelpText();
  for (const char* option :
       {"-h, --help", "--version", "--window", "--high-contrast", "--read-aloud",
        "--questions FILE", "--check-questions FILE", "--export-questions FILE"}) {
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    const std::string written = option;
    const std::string first = written.substr(0, written.find_first_of(", "));
    std::vector<const char*> arguments = {first.c_str()};
    if (first.find("questions") != std::string::npos)
      arguments.push_back("own.csv");
    EXPECT_NO_THROW(Parse(arguments)) << first;
  }
}

TEST(Messages, FillsNumberedPlaceholdersInAnyOrder) {
  // No catalogue is bound for these texts, so each is its own translation.
  EXPECT_EQ(Tr("{2} of {1}, {2} again", {"a", "b"}), "b of a, b again");
  EXPECT_EQ(Tr("{3} and {x} stay as written", {"a"}), "{3} and {x} stay as written");
  EXPECT_EQ(Tr("ends in {", {"a"}), "ends in {");
}

}  // namespace
}  // namespace tallerion
