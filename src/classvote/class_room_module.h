#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classvote/class_room.h"
#include "classvote/listen_place.h"

namespace tallerion::classvote {

// The phones' server is a module of its own, opened only when a class vote is asked for: its
// HTTP library brings OpenSSL, megabytes that every other game would map and relocate for
// nothing.
inline constexpr const char* kClassVoteModule = "class-vote.so";

// What the module's entry point hands back.
struct ClassRoomOpening {
  enum class Outcome { Open, NoNetwork, PortsInUse, Failed };
  Outcome outcome = Outcome::Failed;
  std::unique_ptr<ClassRoom> room;  // set when Open
  std::string detail;               // the place it could not listen on, or what failed
};

// The entry point, exported by the module under kOpenClassRoom: binds and starts serving as
// VoteServer does, and never throws. `wake` is called from the server's threads.
using OpenClassRoomFunction = void(const ListenPlace& place, std::function<void()> wake,
                                   ClassRoomOpening& opening) noexcept;
inline constexpr const char* kOpenClassRoom = "tallerion_open_class_room";

}  // namespace tallerion::classvote
