#pragma once

#include <optional>
#include <string_view>

#include "toolkit/colour.h"
#include "toolkit/font.h"

namespace tallerion::screens {

class Form6;

// The fifteen rungs of the prize ladder and every prize text the game shows.
inline constexpr int kRungCount = 15;

// The prize of rung k, 1..15 ("5 000 Ft" .. "40 000 000 Ft"); "0 Ft" for any other k.
std::string_view PrizeText(long long k);
// The prize kept after a wrong answer at level L: the last safe rung's, "0 Ft" below it.
std::string_view SafePrize(long long level);
// The prize taken when the player stops at level L, 0..14; nothing for any other level.
std::optional<std::string_view> WalkAwayPrize(long long level);

// The rung label of rung k on the game screen (Label11 .. Label25) and its caption.
std::string_view RungLabelName(int k);
std::string_view RungCaption(int k);
struct RungLook {
  Font font;
  Colour fore;
};
RungLook RungLookOf(int k);

// Moves the red highlight to rung k, 1..14, after a right answer.
void HighlightRung(Form6& form, int k);
// All rungs black again, rung 1 with white text: the look of a new game.
void ResetLadder(Form6& form);

}  // namespace tallerion::screens
