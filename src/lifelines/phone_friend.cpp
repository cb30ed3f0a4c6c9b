#include "lifelines/phone_friend.h"

#include <optional>

#include "app/app.h"
#include "lifelines/lifeline_tables.h"
#include "lifelines/lifeline_wait.h"
#include "screens/game_screen.h"
#include "screens/read_aloud.h"

namespace tallerion::lifelines {

namespace {

constexpr Colour kFriendsChoice = Rgb(0, 147, 221);

// 1 or 2: the friend is right; 3 or 4: wrong. The generator is reseeded before every draw.
int DrawFriendsCall(RandomSource& random) {
  int k = 0;
  while (k < 1) {
    random.SeedFromClock();
    k = static_cast<int>(random.Uniform() * 5);
  }
  return k;
}

}  // namespace

void PhoneFriend(App& app) {
  screens::Form6& form = app.Form6();
  const StateFiles& state = app.State();
  form.SetLifelineEnabled(form.Label27, false);
  form.Line91.SetVisible(true);
  form.Line92.SetVisible(true);
  // Fixed before the wait: a fifty-fifty used during the call does not make the friend sure.
  const bool sure = state.ReadStateFile("hohoh.hel").value_or(StateValue{}).Equals(1);

  app.Audio().PlayOnce("help2.wav");
  if (!WaitInSameGame(app, 3))
    return;
  app.Audio().PlayLoop("gond.wav");

  // Unguarded: a letter file that cannot be read is taken as empty, and the friend names none.
  form.LifelineLetter() = state.ReadStateFile("jovalasz.xxx").value_or(StateValue{});
  const auto correct = OptionOfLetter(form.LifelineLetter());
  const bool right = sure || DrawFriendsCall(app.Random()) <= 2;
  std::optional<int> named;
  if (correct)
    named = right ? *correct : FriendMisses(*correct);
  if (named)
    form.MarkOption(*named, kFriendsChoice);
  screens::SayPhoneAnswer(app, named);

  // Guarded.
  state.DeleteStateFile("hoho2.hel");
  state.WriteStateFile("hoho2.hel", "1");
}

}  // namespace tallerion::lifelines
