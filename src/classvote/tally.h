#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tallerion::classvote {

constexpr int kOptions = 4;
using Counts = std::array<int, kOptions>;

// What became of one phone's vote.
enum class VoteOutcome {
  Counted,    // the phone's first vote in this poll
  Changed,    // the phone had voted; this vote counts instead
  Closed,     // no poll is open
  OtherPoll,  // the vote names a poll that is not the open one
  NotInPlay,  // the option is not on the phones (the fifty-fifty removed it)
};

// The class's votes in one poll at a time: one vote per phone, the last one counting, and
// nothing taken once the poll is closed.
class Tally {
 public:
  // Opens poll number `poll` on the options in play (A to D); the votes of any earlier poll go.
  void Open(int poll, std::array<bool, kOptions> in_play);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  int Poll() const { return poll_; }

  // option: 0 to 3 for A to D.
  VoteOutcome Vote(std::string_view phone, int poll, int option);

  // How many phones voted, and for what.
  int Voters() const { return static_cast<int>(votes_.size()); }
  Counts Tallied() const;
  // The shares in percent, adding up to 100; nothing when no phone voted.
  std::optional<Counts> Shares() const;

 private:
  int poll_ = 0;
  bool open_ = false;
  std::array<bool, kOptions> in_play_{};
  std::map<std::string, int, std::less<>> votes_;
};

// Percentages of the counts that add up to exactly 100: each share rounded down, then the points
// left over go one each to the largest remainders (a tie to the larger count, then to the
// earlier letter). All counts zero give all shares zero.
Counts LargestRemainderShares(const Counts& counts);

}  // namespace tallerion::classvote
