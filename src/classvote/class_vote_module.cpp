#include <exception>
#include <type_traits>
#include <utility>

#include "classvote/class_room_module.h"
#include "classvote/vote_server.h"

using tallerion::classvote::ClassRoomOpening;
using tallerion::classvote::ListenPlace;

// No exception crosses into the program: the outcome says what happened.
extern "C" __attribute__((visibility("default"))) void tallerion_open_class_room(
    const ListenPlace& place, std::function<void()> wake, ClassRoomOpening& opening) noexcept {
  using tallerion::classvote::ClassVoteUnavailable;
  using Outcome = ClassRoomOpening::Outcome;
  try {
    opening.room = std::make_unique<tallerion::classvote::VoteServer>(place, std::move(wake));
    opening.outcome = Outcome::Open;
  } catch (const ClassVoteUnavailable& unavailable) {
    opening.outcome = unavailable.reason == ClassVoteUnavailable::Reason::NoNetwork
                          ? Outcome::NoNetwork
                          : Outcome::PortsInUse;
    opening.detail = unavailable.what();
  } catch (const std::exception& error) {
    opening.outcome = Outcome::Failed;
    opening.detail = error.what();
  }
}

static_assert(std::is_same_v<decltype(tallerion_open_class_room),
                             tallerion::classvote::OpenClassRoomFunction>);
