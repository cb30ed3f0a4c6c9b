#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "lifelines/lifeline_tables.h"

namespace tallerion::lifelines {
namespace {

TEST(OptionOfLetter, OnlyTheFourCapitalLettersNameAnOption) {
  EXPECT_EQ(OptionOfLetter(StateValue::Text("A")), 0);
  EXPECT_EQ(OptionOfLetter(StateValue::Text("B")), 1);
  EXPECT_EQ(OptionOfLetter(StateValue::Text("C")), 2);
  EXPECT_EQ(OptionOfLetter(StateValue::Text("D")), 3);
  for (const StateValue& other :
       {StateValue{}, StateValue::Text(""), StateValue::Text("a"), StateValue::Text("E"),
        StateValue::Text("AB"), StateValue::Text("A "), StateValue::Number(1),
        StateValue::Number(0)}) {
    EXPECT_EQ(OptionOfLetter(other), std::nullopt) << other.AsText();
  }
}

TEST(FiftyFiftyCuts, RemovesTwoWrongOptionsAndLeavesThePartnerBesideTheCorrectOne) {
  // Correct A, B, C, D: the partner left is D, A, D, A.
  const int partners[] = {3, 0, 3, 0};
  for (int correct = 0; correct < kOptionCount; ++correct) {
    const auto cuts = FiftyFiftyCuts(correct);
    const std::set<int> left_out{cuts[0], cuts[1], correct, FiftyFiftyPartner(correct)};
    EXPECT_EQ(left_out, (std::set<int>{0, 1, 2, 3})) << correct;
    EXPECT_EQ(FiftyFiftyPartner(correct), partners[correct]) << correct;
  }
}

TEST(FriendMisses, NamesAFixedWrongOption) {
  const int misses[] = {2, 0, 3, 1};  // A->C, B->A, C->D, D->B
  for (int correct = 0; correct < kOptionCount; ++correct)
    EXPECT_EQ(FriendMisses(correct), misses[correct]) << correct;
}

TEST(PollRows, EveryColumnAddsUpTo100AndFavoursTheCorrectOptionButInTheListedRows) {
  for (int row = kFirstPollRow; row <= kLastPollRow; ++row) {
    for (int correct = 0; correct < kOptionCount; ++correct) {
      const PollShares shares = PollRows(row, correct);
      EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 100) << row << correct;
      const int most = *std::max_element(shares.begin(), shares.end());
      const bool another_leads = row == 19 || row == 20 || (row == 21 && correct == 3);
      EXPECT_EQ(shares[static_cast<std::size_t>(correct)] < most, another_leads)
          << "row " << row << " correct " << correct;
    }
  }
  EXPECT_EQ(PollRows(17, 2), (PollShares{6, 14, 71, 9}));
  EXPECT_EQ(PollRows(21, 3), (PollShares{22, 16, 35, 27}));
  EXPECT_EQ(PollRows(19, 2), (PollShares{42, 13, 12, 33}));
  EXPECT_THROW(PollRows(11, 0), std::out_of_range);
  EXPECT_THROW(PollRows(23, 0), std::out_of_range);
}

TEST(PollPairs, SplitAHundredBetweenTheCorrectOptionAndItsPartner) {
  const int correct_shares[] = {66, 54, 72, 89};
  for (int pair = 1; pair <= kPollPairCount; ++pair) {
    EXPECT_EQ(PollPairs(pair).correct, correct_shares[pair - 1]);
    EXPECT_EQ(PollPairs(pair).correct + PollPairs(pair).other, 100);
  }
  EXPECT_THROW(PollPairs(0), std::out_of_range);
}

TEST(PollBar, StandsOnTheBaseLineAndRises238TwipsPerTenPoints) {
  EXPECT_EQ(PollBar(0, 50), (RectF{4080, 1560, 380, 1190}));
  EXPECT_EQ(PollBar(1, 0), (RectF{4680, 2750, 380, 0}));
  EXPECT_NEAR(PollBar(2, 71).top, 1060.2, 1e-9);
  EXPECT_NEAR(PollBar(3, 89).top, 631.8, 1e-9);
  EXPECT_EQ(PollBar(3, 89).left, 5880);
  EXPECT_EQ(PollBar(3, 89).width, 360);
  EXPECT_NEAR(PollBar(3, 89).top + PollBar(3, 89).height, 2750, 1e-9);
  EXPECT_THROW(PollBar(4, 10), std::out_of_range);
}

}  // namespace
}  // namespace tallerion::lifelines
