#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classvote/class_room.h"

namespace tallerion {

class Platform;

// Where the class vote's module may lie for the program at this path, in the order they are
// tried: beside the program (the build tree), then the installed library folder.
std::vector<std::filesystem::path> ClassVoteModuleCandidates(const std::filesystem::path& program);

// Opens the class vote's module and starts the phones' server for --class-vote, and prints its
// address on standard output; or says in one line on standard error why it cannot start, and
// then the game plays with the built-in poll (nothing is returned).
std::unique_ptr<classvote::ClassRoom> StartClassVote(const std::string& place,
                                                     const std::filesystem::path& program,
                                                     Platform& platform);

}  // namespace tallerion
