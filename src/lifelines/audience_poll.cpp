#include "lifelines/audience_poll.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "lifelines/class_vote_poll.h"
#include "lifelines/lifeline_tables.h"
#include "lifelines/lifeline_wait.h"
#include "screens/class_vote_panel.h"
#include "screens/game_screen.h"
#include "screens/read_aloud.h"

namespace tallerion::lifelines {

namespace {

constexpr Colour kBarColour = Rgb(255, 1, 1);

// One bar of the chart: the option and its share in percent.
struct Bar {
  int option;
  int share;
};

int DrawRow(RandomSource& random) {
  int row = 0;
  while (row < kFirstPollRow || row > kLastPollRow)
    row = static_cast<int>(random.Uniform() * 34);
  return row;
}

int DrawPair(RandomSource& random) {
  int pair = 0;
  while (pair < 1)
    pair = static_cast<int>(random.Uniform() * 5);
  return pair;
}

// The bars in A-to-D order, or none when the letter names no option.
std::vector<Bar> FourBars(int row, std::optional<int> correct) {
  std::vector<Bar> bars;
  if (!correct)
    return bars;
  const PollShares shares = PollRows(row, *correct);
  for (int option = 0; option < kOptionCount; ++option)
    bars.push_back({option, shares[static_cast<std::size_t>(option)]});
  return bars;
}

std::vector<Bar> TwoBars(int pair, std::optional<int> correct) {
  std::vector<Bar> bars;
  if (!correct)
    return bars;
  const PollPair split = PollPairs(pair);
  const int partner = FiftyFiftyPartner(*correct);
  bars.push_back({*correct, split.correct});
  bars.push_back({partner, split.other});
  if (partner < *correct)
    std::swap(bars[0], bars[1]);
  return bars;
}

// The captions go through the scratch file: written, read back, deleted. Should the round trip
// fail, the player still sees the shares, and no scratch file is left behind.
std::vector<std::string> CaptionsThroughScratchFile(const StateFiles& state,
                                                    std::string_view scratch,
                                                    const std::vector<Bar>& bars) {
  std::vector<std::string> lines;
  for (const Bar& bar : bars)
    lines.push_back(std::to_string(bar.share) + "%");
  std::optional<std::vector<std::string>> read;
  if (state.WriteStateLines(scratch, lines))
    read = state.ReadStateLines(scratch, lines.size());
  state.DeleteStateFile(scratch);
  return read.value_or(lines);
}

}  // namespace

void AskAudience(App& app) {
  screens::Form6& form = app.Form6();
  // Written first: the lifeline counts as used whatever follows. Unguarded: a failure is
  // passed over.
  app.State().WriteStateFile("volt.hlp", "1");
  form.SetLifelineEnabled(form.Label26, false);
  form.Shape8.SetVisible(false);
  form.Image3.SetVisible(false);
  form.Label29.SetVisible(true);
  form.Shape3.SetVisible(true);
  for (Line* line : form.GridRows)
    line->SetVisible(true);
  for (Line* line : form.GridColumns)
    line->SetVisible(true);
  form.Line93.SetVisible(true);
  form.Line94.SetVisible(true);
  DrawPoll(app);
}

void DrawPoll(App& app) {
  screens::Form6& form = app.Form6();
  const StateFiles& state = app.State();
  // Unguarded reads: a file that cannot be read is taken as empty. An empty kozi.yyy counts
  // as 0, four options on screen.
  const auto correct = OptionOfLetter(state.ReadStateFile("jovalasz.xxx").value_or(StateValue{}));
  const bool four = state.ReadStateFile("kozi.yyy").value_or(StateValue{}).Equals(0);
  // Drawn even when the class votes, so the generator's sequence stays the same.
  std::vector<Bar> bars =
      four ? FourBars(DrawRow(app.Random()), correct) : TwoBars(DrawPair(app.Random()), correct);

  // The class's phones vote on the options of the chart; their shares replace the table's.
  std::optional<int> class_votes;
  if (app.ClassVote() != nullptr && !bars.empty()) {
    std::array<bool, kOptionCount> in_play{};
    for (const Bar& bar : bars)
      in_play[static_cast<std::size_t>(bar.option)] = true;
    const ClassVoteOutcome vote = RunClassVote(app, in_play);
    if (!vote.same_game)
      return;
    if (vote.shares) {
      for (Bar& bar : bars)
        bar.share = (*vote.shares)[static_cast<std::size_t>(bar.option)];
    }
    class_votes = vote.votes;
  }

  app.Audio().PlayOnce("help3.wav");
  if (!WaitInSameGame(app, 4))
    return;

  const std::array<Label*, kOptionCount> captions{&form.Label30, &form.Label31, &form.Label32,
                                                  &form.Label33};
  for (Label* caption : captions)
    caption->SetVisible(false);  // only the shown options get one
  for (const Bar& bar : bars) {
    form.AddPaintedRect({PollBar(bar.option, bar.share), kBarColour});
    captions[static_cast<std::size_t>(bar.option)]->SetVisible(true);
  }
  form.Label29.SetVisible(true);
  if (class_votes)
    screens::ShowVoteCount(form, *class_votes);
  if (!bars.empty()) {
    const std::vector<std::string> texts =
        CaptionsThroughScratchFile(state, four ? "xxx.xxx" : "xyx.xxx", bars);
    for (std::size_t i = 0; i < bars.size(); ++i)
      captions[static_cast<std::size_t>(bars[i].option)]->SetCaption(texts[i]);
  }
  screens::SayPollShares(app);
  app.Audio().PlayLoop("gond.wav");
}

}  // namespace tallerion::lifelines
