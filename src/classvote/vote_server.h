#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "classvote/class_room.h"
#include "classvote/listen_place.h"

namespace tallerion::classvote {

// The class vote could not start; the game plays on with the built-in poll.
struct ClassVoteUnavailable : std::runtime_error {
  enum class Reason { NoNetwork, PortsInUse };
  ClassVoteUnavailable(Reason why, std::string where) : std::runtime_error(where), reason(why) {}
  Reason reason;
};

// How much the server takes on at once; a school network is not to be trusted.
struct ServerLimits {
  int workers = 8;   // threads that answer requests
  int waiting = 32;  // accepted connections waiting for a thread; more wait in the kernel
  int phones = 200;  // phones per run
  int keep_alive_seconds = 1;
  int read_seconds = 3;  // for each read or write of a request that has started
};

// The phone page and its three requests, served on a thread of its own. The game's loop talks
// to it only through ClassRoom, under one lock that no request holds while it reads or writes
// the network. `wake` is called from the server's threads whenever a phone joins or votes.
class VoteServer : public ClassRoom {
 public:
  // Binds and starts serving. Throws ClassVoteUnavailable.
  VoteServer(const ListenPlace& place, std::function<void()> wake, ServerLimits limits = {});
  // Stops: the port is free and every thread has ended when it returns.
  ~VoteServer() override;
  VoteServer(const VoteServer&) = delete;
  VoteServer& operator=(const VoteServer&) = delete;

  std::string Url() const override;
  int Joined() const override;
  void OpenPoll(const PhonePoll& poll, int seconds) override;
  void ClosePoll() override;
  std::vector<PhoneVote> TakeVotes() override;

  const std::string& Code() const;
  const std::string& Address() const;
  int Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tallerion::classvote
