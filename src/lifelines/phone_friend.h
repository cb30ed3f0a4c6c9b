#pragma once

namespace tallerion {
class App;
}

namespace tallerion::lifelines {

// The telephone, behind Label27: a friend names an option by colouring it. Sure (always
// right) when the fifty-fifty was used on this question, otherwise right half of the time and
// else naming FriendMisses of the correct letter. Once per game.
void PhoneFriend(App& app);

}  // namespace tallerion::lifelines
