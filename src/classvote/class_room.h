#pragma once

#include <string>
#include <vector>

#include "classvote/state_json.h"

namespace tallerion::classvote {

// One phone's vote, as the game's loop takes it from the server.
struct PhoneVote {
  std::string phone;
  int poll = 0;
  int option = 0;  // 0 to 3 for A to D
};

// The class's phones as the game sees them: the vote server, or a stand-in in tests. Every call
// returns at once; none waits on the network.
class ClassRoom {
 public:
  virtual ~ClassRoom() = default;

  // The address the phones open: http://ADDRESS:PORT/CODE/
  virtual std::string Url() const = 0;
  // Phones that opened the page in this run.
  virtual int Joined() const = 0;
  // Shows the poll on the phones for the given seconds; votes for it come through TakeVotes.
  virtual void OpenPoll(const PhonePoll& poll, int seconds) = 0;
  // From now on every vote is refused, and the phones wait for the next poll.
  virtual void ClosePoll() = 0;
  // The votes taken since the last call, oldest first.
  virtual std::vector<PhoneVote> TakeVotes() = 0;
};

}  // namespace tallerion::classvote
