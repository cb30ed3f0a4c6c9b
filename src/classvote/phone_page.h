#pragma once

#include <string>

namespace tallerion::classvote {

// The phone page: one HTML document with its style and script inline, asking nothing of any
// other server. It reads ./state twice a second and votes through ./vote.
const std::string& PhonePage();

// What the 201st phone gets: the room is full.
const std::string& FullRoomPage();

}  // namespace tallerion::classvote
