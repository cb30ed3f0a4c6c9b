#pragma once

namespace tallerion {
class App;
}

namespace tallerion::lifelines {

// The audience poll, behind Label26: uncovers the chart and runs DrawPoll. Once per game.
void AskAudience(App& app);

// Draws a row of PollRows (all four options on screen) or of PollPairs (two left by the
// fifty-fifty on this question), then paints the bars and the percentage captions after the
// audience's four seconds.
void DrawPoll(App& app);

}  // namespace tallerion::lifelines
