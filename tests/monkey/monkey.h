#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallerion::monkey {

// One random input. What it aims at is chosen when its time comes, from the screen in front
// then, by `pick`: so a script stays meaningful when shrinking removes inputs before it.
struct Action {
  enum class Kind { ClickControl, ClickPoint, MoveControl, MovePoint, Key, Text, Close };
  double at = 0;
  Kind kind = Kind::ClickControl;
  std::uint32_t pick = 0;
};

struct Outcome {
  std::optional<std::string> violation;  // the first broken invariant, with the time it broke
  int games = 0;                         // new games started
  int events = 0;                        // inputs given
  bool ended = false;                    // the program ended (its exit entry, or closed)
};

// A random script of the given length: mostly clicks on what a player can click, with gaps
// short and long enough to land inside every kind of wait.
std::vector<Action> MakeScript(std::uint64_t seed, int length);

// Plays the script on a fresh headless game (its draws seeded from the seed), checking the
// game's invariants after every input.
Outcome Run(const std::vector<Action>& script, std::uint64_t seed);

// A shortest script found that still breaks the same invariant (removing inputs while it does).
std::vector<Action> Shrink(std::vector<Action> script, std::uint64_t seed, const std::string& kind);

// The kind of a violation: its text up to the first colon.
std::string KindOf(const std::string& violation);

// A script as text, one input a line ("12.750 click-control 3141"), and back.
std::string Describe(const std::vector<Action>& script);
std::vector<Action> Parse(const std::string& text);

}  // namespace tallerion::monkey
