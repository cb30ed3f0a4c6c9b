#include "screens/prize_ladder.h"

#include <array>

#include "screens/game_screen.h"

namespace tallerion::screens {

namespace {

struct Rung {
  std::string_view label;
  std::string_view caption;  // the blanks do the indenting
  std::string_view prize;
};

constexpr std::array<Rung, kRungCount> kPrizeLadder{{
    {"Label11", "           1.         5 000 Ft", "5 000 Ft"},
    {"Label12", "           2.         10 000 Ft", "10 000 Ft"},
    {"Label13", "           3.         25 000 Ft", "25 000 Ft"},
    {"Label14", "           4.         50 000 Ft", "50 000 Ft"},
    {"Label15", "        5.      100 000 Ft", "100 000 Ft"},
    {"Label16", "           6.         200 000 Ft", "200 000 Ft"},
    {"Label17", "           7.         300 000 Ft", "300 000 Ft"},
    {"Label18", "           8.         500 000 Ft", "500 000 Ft"},
    {"Label19", "           9.         800 000 Ft", "800 000 Ft"},
    {"Label20", "      10.      1 500 000 Ft", "1 500 000 Ft"},
    {"Label21", "         11.         3 000 000 Ft", "3 000 000 Ft"},
    {"Label22", "         12.         5 000 000 Ft", "5 000 000 Ft"},
    {"Label23", "         13.         10 000 000 Ft", "10 000 000 Ft"},
    {"Label24", "         14.         20 000 000 Ft", "20 000 000 Ft"},
    {"Label25", "      15.      40 000 000 Ft", "40 000 000 Ft"},
}};

constexpr std::string_view kNoPrize = "0 Ft";
constexpr Colour kRungBack = Rgb(0, 0, 0);
constexpr Colour kHighlight = Rgb(200, 31, 31);
// Rung 1 alone changes its text while it is red.
constexpr Colour kRungOneHighlightedText = Rgb(0, 0, 1);
constexpr Colour kRungOneText = Rgb(255, 255, 255);

const Rung& RungOf(int k) {
  return kPrizeLadder.at(static_cast<std::size_t>(k - 1));
}

bool IsMilestone(int k) {
  return k == 5 || k == 10 || k == 15;
}

}  // namespace

std::string_view PrizeText(long long k) {
  if (k < 1 || k > kRungCount)
    return kNoPrize;
  return RungOf(static_cast<int>(k)).prize;
}

std::string_view SafePrize(long long level) {
  if (level >= 10 && level <= 14)
    return PrizeText(10);
  if (level >= 5 && level <= 9)
    return PrizeText(5);
  return kNoPrize;
}

std::optional<std::string_view> WalkAwayPrize(long long level) {
  if (level < 0 || level > 14)
    return std::nullopt;
  return PrizeText(level);
}

std::string_view RungLabelName(int k) {
  return RungOf(k).label;
}

std::string_view RungCaption(int k) {
  return RungOf(k).caption;
}

RungLook RungLookOf(int k) {
  // Equal-width figures: the blanks of the captions indent, so the columns line up only if every
  // figure is as wide as the others.
  if (IsMilestone(k)) {
    return {Font{.face = "MS Sans Serif", .points = 8.25, .bold = true, .tabular_figures = true},
            VbColour(0x000080FF)};
  }
  // The screen's default font; rungs 11 to 14 in the window-background colour.
  return {Font{.tabular_figures = true}, VbColour(k >= 11 ? 0x80000005 : 0x00FFFFFF)};
}

void HighlightRung(Form6& form, int k) {
  if (k < 1 || k > 14)
    return;
  Label& rung = *form.Rungs[static_cast<std::size_t>(k - 1)];
  if (k == 1) {
    rung.SetBackColor(kHighlight);
    rung.SetForeColor(kRungOneHighlightedText);
    return;
  }
  Label& below = *form.Rungs[static_cast<std::size_t>(k - 2)];
  below.SetBackColor(kRungBack);
  if (k == 2)
    below.SetForeColor(kRungOneText);
  rung.SetBackColor(kHighlight);
}

void ResetLadder(Form6& form) {
  for (Label* rung : form.Rungs)
    rung->SetBackColor(kRungBack);
  form.Rungs[0]->SetForeColor(kRungOneText);
}

}  // namespace tallerion::screens
