#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tallerion::classvote {

// What the phones see of the poll: never its correct letter, which the game does not give here.
struct PhonePoll {
  int number = 0;
  std::string question;
  // The options in play, A to D; the ones the fifty-fifty removed are empty.
  std::array<std::optional<std::string>, 4> options;
};

// The JSON answer of GET /CODE/state. With no poll open, "poll" is null and the options empty.
std::string StateJson(const std::optional<PhonePoll>& poll, int seconds_left, int joined,
                      int voted);

// A JSON string literal of the text, quotes included. Besides what JSON must escape, <, > and
// & are escaped too, so the text can never close a script element that holds it.
std::string JsonString(std::string_view text);

}  // namespace tallerion::classvote
