#pragma once

#include <memory>
#include <string>

#include "classvote/vote_server.h"

namespace tallerion {

class Platform;

// Starts the phones' server for --class-vote and prints its address on standard output, or says
// in one line on standard error why it cannot start; then the game plays with the built-in poll
// (nothing is returned).
std::unique_ptr<classvote::VoteServer> StartClassVote(const std::string& place, Platform& platform);

}  // namespace tallerion
