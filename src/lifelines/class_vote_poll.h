#pragma once

#include <array>
#include <optional>

#include "classvote/tally.h"

namespace tallerion {
class App;
}

namespace tallerion::lifelines {

// The phones' seconds to vote.
constexpr int kClassVoteSeconds = 20;

// How a class vote ended.
struct ClassVoteOutcome {
  // False when the player left the game for the menu meanwhile: the vote ended silently.
  bool same_game = true;
  // The shares the phones gave, by largest remainders; nothing when no phone voted.
  std::optional<classvote::Counts> shares;
  int votes = 0;
};

// Opens a vote on the phones for the options in play (A to D) and waits, dispatching events,
// until the 20 seconds are over or every joined phone has voted. The countdown shows on the
// game screen meanwhile.
ClassVoteOutcome RunClassVote(App& app, std::array<bool, classvote::kOptions> in_play);

}  // namespace tallerion::lifelines
