#pragma once

namespace tallerion {
class Form;
namespace classvote {
class ClassRoom;
}
}  // namespace tallerion

namespace tallerion::screens {

class Form1;
class Form6;

// While the class vote is on, the menu and the game screen show how to join: the address in
// large type, its QR code, and how many phones have joined; each in a place that no control of
// the screen takes.
void AddClassVotePanel(Form1& menu, const classvote::ClassRoom& room);
void AddClassVotePanel(Form6& game, const classvote::ClassRoom& room);
void ShowPhonesJoined(Form& form, int joined);

// The game screen during a vote: the seconds left and the phones that voted, inside the chart's
// frame.
void ShowVoteCountdown(Form6& game, int seconds, int voted, int joined);
void HideVoteCountdown(Form6& game);
// The chart's header line of the class's votes: their number, or that none came and the
// chart shows the built-in audience.
void ShowVoteCount(Form6& game, int votes);

}  // namespace tallerion::screens
