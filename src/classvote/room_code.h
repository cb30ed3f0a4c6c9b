#pragma once

#include <string>

namespace tallerion::classvote {

// A fresh room code for a run: six capital letters, without I and O, which read as 1 and 0.
std::string MakeRoomCode();

// A phone's id: 128 random bits as 32 lower-case hex digits.
std::string MakePhoneId();

}  // namespace tallerion::classvote
