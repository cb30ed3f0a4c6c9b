#pragma once

#include <array>
#include <optional>

#include "state/state_value.h"
#include "toolkit/geometry.h"

namespace tallerion::lifelines {

// Options are numbered 0..3 for A..D throughout.
inline constexpr int kOptionCount = 4;

// The option a correct-letter value names: "A".."D" give 0..3; anything else names none.
std::optional<int> OptionOfLetter(const StateValue& letter);

// The two wrong options the fifty-fifty removes, fixed for each correct option.
std::array<int, 2> FiftyFiftyCuts(int correct);
// The wrong option left beside the correct one after the fifty-fifty.
int FiftyFiftyPartner(int correct);

// The option an unsure friend names when wrong, fixed for each correct option.
int FriendMisses(int correct);

// The audience's shares in percent of A..D, by row 12..22 and correct option.
using PollShares = std::array<int, kOptionCount>;
inline constexpr int kFirstPollRow = 12;
inline constexpr int kLastPollRow = 22;
PollShares PollRows(int row, int correct);

// The split between the correct option and its partner after the fifty-fifty, by pair 1..4.
struct PollPair {
  int correct;
  int other;
};
inline constexpr int kPollPairCount = 4;
PollPair PollPairs(int pair);

// The bar of an option for a share in percent: it stands on the chart's base line and rises
// 23.8 twips per percentage point.
RectF PollBar(int option, int share);

}  // namespace tallerion::lifelines
