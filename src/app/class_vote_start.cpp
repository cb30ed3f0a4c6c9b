#include "app/class_vote_start.h"

#include <iostream>

#include "app/messages.h"
#include "toolkit/platform.h"

namespace tallerion {

std::unique_ptr<classvote::VoteServer> StartClassVote(const std::string& place,
                                                      Platform& platform) {
  // The command line was checked: the place reads.
  const classvote::ListenPlace where =
      classvote::ParseListenPlace(place).value_or(classvote::ListenPlace{});
  try {
    auto server = std::make_unique<classvote::VoteServer>(where, [&platform] { platform.Wake(); });
    // In English whatever the locale: scripts and the teacher's tools read this line. Flushed
    // at once, as standard output may be a pipe.
    std::cout << "Class vote: " << server->Url() << std::endl;
    return server;
  } catch (const classvote::ClassVoteUnavailable& unavailable) {
    if (unavailable.reason == classvote::ClassVoteUnavailable::Reason::NoNetwork) {
      std::cerr << "tallerion: "
                << Tr("class vote: this machine has no network address for the phones; the "
                      "audience poll stays the built-in one")
                << '\n';
    } else {
      std::cerr << "tallerion: "
                << Tr("class vote: cannot listen on {1} (not an address of this machine, or "
                      "every port in use); the audience poll stays the built-in one",
                      {unavailable.what()})
                << '\n';
    }
  }
  return nullptr;
}

}  // namespace tallerion
