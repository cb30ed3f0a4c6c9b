#include "lifelines/class_vote_poll.h"

#include <cmath>

#include "app/app.h"
#include "classvote/class_room.h"
#include "screens/class_vote_panel.h"
#include "screens/game_screen.h"

namespace tallerion::lifelines {

namespace {

// Closes the vote on the phones however the wait ends, the exit's unwinding included.
class OpenPoll {
 public:
  OpenPoll(classvote::ClassRoom& room, const classvote::PhonePoll& poll) : room_(room) {
    room_.OpenPoll(poll, kClassVoteSeconds);
  }
  ~OpenPoll() { room_.ClosePoll(); }
  OpenPoll(const OpenPoll&) = delete;
  OpenPoll& operator=(const OpenPoll&) = delete;

 private:
  classvote::ClassRoom& room_;
};

}  // namespace

ClassVoteOutcome RunClassVote(App& app, std::array<bool, classvote::kOptions> in_play) {
  classvote::ClassRoom& room = *app.ClassVote();
  screens::Form6& form = app.Form6();
  const auto game = form.GameOnScreen();

  classvote::PhonePoll poll;
  poll.number = app.NewPollNumber();
  poll.question = form.Label6.Caption();
  for (int option = 0; option < classvote::kOptions; ++option) {
    if (in_play[static_cast<std::size_t>(option)])
      poll.options[static_cast<std::size_t>(option)] = form.TextLabel(option).Caption();
  }
  classvote::Tally tally;
  tally.Open(poll.number, in_play);
  Platform& platform = app.GetPlatform();
  const double end = platform.Now() + kClassVoteSeconds;
  int seconds_shown = kClassVoteSeconds;
  const auto show = [&] {
    screens::ShowVoteCountdown(form, seconds_shown, tally.Voters(), room.Joined());
  };
  // Looked at before each wait and after every event the wait dispatches, a wake from the
  // server among them: the votes come in, and the vote ends at once when it can.
  const auto over = [&] {
    for (const classvote::PhoneVote& vote : room.TakeVotes())
      tally.Vote(vote.phone, vote.poll, vote.option);
    show();
    const int joined = room.Joined();
    return form.GameOnScreen() != game || (joined > 0 && tally.Voters() >= joined);
  };
  {
    const OpenPoll open(room, poll);
    while (!over()) {
      const double now = platform.Now();
      if (now >= end)
        break;
      seconds_shown = static_cast<int>(std::ceil(end - now));
      show();
      // Until the shown second changes.
      app.Loop().RunUntil(end - (seconds_shown - 1), over);
    }
  }
  // Votes that were taken before the close still count.
  for (const classvote::PhoneVote& vote : room.TakeVotes())
    tally.Vote(vote.phone, vote.poll, vote.option);
  tally.Close();
  screens::HideVoteCountdown(form);
  ClassVoteOutcome outcome;
  outcome.same_game = form.GameOnScreen() == game;
  outcome.shares = tally.Shares();
  outcome.votes = tally.Voters();
  return outcome;
}

}  // namespace tallerion::lifelines
