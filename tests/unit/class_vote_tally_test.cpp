#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classvote/tally.h"
#include "classvote/vote_request.h"

namespace tallerion::classvote {
namespace {

// One phone's vote: which phone, for which poll, for which option (0..3 for A..D).
struct Cast {
  std::string phone;
  int poll;
  int option;
  VoteOutcome outcome;
};

struct TallyCase {
  const char* name;
  std::array<bool, kOptions> in_play;
  std::vector<Cast> casts;
  bool close_before_last = false;
  int voters;
  std::optional<Counts> shares;
};

constexpr std::array<bool, kOptions> kAll{true, true, true, true};
// Correct B after the fifty-fifty: A and B left.
constexpr std::array<bool, kOptions> kFiftyFifty{true, true, false, false};

class TallyTable : public ::testing::TestWithParam<TallyCase> {};

TEST_P(TallyTable, CountsEachPhoneOnceAndRoundsToAHundred) {
  const TallyCase& c = GetParam();
  Tally tally;
  tally.Open(3, c.in_play);
  for (std::size_t i = 0; i < c.casts.size(); ++i) {
    if (c.close_before_last && i + 1 == c.casts.size())
      tally.Close();
    const Cast& cast = c.casts[i];
    EXPECT_EQ(tally.Vote(cast.phone, cast.poll, cast.option), cast.outcome) << "vote " << i;
  }
  EXPECT_EQ(tally.Voters(), c.voters);
  EXPECT_EQ(tally.Shares(), c.shares);
}

INSTANTIATE_TEST_SUITE_P(
    Votes, TallyTable,
    ::testing::Values(
        TallyCase{"SevenBThreeC",
                  kAll,
                  {{"p1", 3, 1, VoteOutcome::Counted},
                   {"p2", 3, 1, VoteOutcome::Counted},
                   {"p3", 3, 1, VoteOutcome::Counted},
                   {"p4", 3, 1, VoteOutcome::Counted},
                   {"p5", 3, 1, VoteOutcome::Counted},
                   {"p6", 3, 1, VoteOutcome::Counted},
                   {"p7", 3, 1, VoteOutcome::Counted},
                   {"p8", 3, 2, VoteOutcome::Counted},
                   {"p9", 3, 2, VoteOutcome::Counted},
                   {"p10", 3, 2, VoteOutcome::Counted}},
                  false,
                  10,
                  Counts{0, 70, 30, 0}},
        // Thirds: 33.33 each, the one point left goes to the first of the tied remainders.
        TallyCase{"ThirdsAddUpToAHundred",
                  kAll,
                  {{"p1", 3, 0, VoteOutcome::Counted},
                   {"p2", 3, 2, VoteOutcome::Counted},
                   {"p3", 3, 3, VoteOutcome::Counted}},
                  false,
                  3,
                  Counts{34, 0, 33, 33}},
        // 1, 2, 4 of 7: 14.28, 28.57, 57.14 round down to 99; 28.57 has the largest remainder.
        TallyCase{"LargestRemainderGetsThePoint",
                  kAll,
                  {{"a", 3, 0, VoteOutcome::Counted},
                   {"b1", 3, 1, VoteOutcome::Counted},
                   {"b2", 3, 1, VoteOutcome::Counted},
                   {"c1", 3, 2, VoteOutcome::Counted},
                   {"c2", 3, 2, VoteOutcome::Counted},
                   {"c3", 3, 2, VoteOutcome::Counted},
                   {"c4", 3, 2, VoteOutcome::Counted}},
                  false,
                  7,
                  Counts{14, 29, 57, 0}},
        TallyCase{"OneVotePerPhone",
                  kAll,
                  {{"p1", 3, 0, VoteOutcome::Counted},
                   {"p1", 3, 0, VoteOutcome::Changed},
                   {"p2", 3, 3, VoteOutcome::Counted}},
                  false,
                  2,
                  Counts{50, 0, 0, 50}},
        TallyCase{"TheLastVoteCounts",
                  kAll,
                  {{"p1", 3, 0, VoteOutcome::Counted},
                   {"p1", 3, 3, VoteOutcome::Changed},
                   {"p1", 3, 2, VoteOutcome::Changed}},
                  false,
                  1,
                  Counts{0, 0, 100, 0}},
        TallyCase{"LateVoteRefused",
                  kAll,
                  {{"p1", 3, 1, VoteOutcome::Counted}, {"p2", 3, 0, VoteOutcome::Closed}},
                  true,
                  1,
                  Counts{0, 100, 0, 0}},
        TallyCase{"OtherPollRefused",
                  kAll,
                  {{"p1", 2, 1, VoteOutcome::OtherPoll}, {"p2", 4, 1, VoteOutcome::OtherPoll}},
                  false,
                  0,
                  std::nullopt},
        TallyCase{"FiftyFiftyTakesOnlyItsTwo",
                  kFiftyFifty,
                  {{"p1", 3, 0, VoteOutcome::Counted},
                   {"p2", 3, 1, VoteOutcome::Counted},
                   {"p3", 3, 1, VoteOutcome::Counted},
                   {"p4", 3, 2, VoteOutcome::NotInPlay},
                   {"p5", 3, 3, VoteOutcome::NotInPlay}},
                  false,
                  3,
                  Counts{33, 67, 0, 0}},
        TallyCase{"ZeroVotesGiveNoShares", kAll, {}, false, 0, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LargestRemainder, EveryShareAddsUpToAHundred) {
  for (int a = 0; a <= 12; ++a) {
    for (int b = 0; b <= 12; ++b) {
      for (int c = 0; c <= 12; ++c) {
        const Counts counts{a, b, c, 1};
        const Counts shares = LargestRemainderShares(counts);
        EXPECT_EQ(shares[0] + shares[1] + shares[2] + shares[3], 100) << a << ' ' << b << ' ' << c;
        const int total = a + b + c + 1;
        for (std::size_t i = 0; i < 4; ++i) {
          // Never more than one point from the exact share.
          EXPECT_LE(std::abs(shares[i] * total - 100 * counts[i]), total);
        }
      }
    }
  }
}

struct BodyCase {
  const char* body;
  std::optional<VoteRequest> vote;
  VoteBodyFault fault = VoteBodyFault::Malformed;
};

TEST(VoteBody, ReadsOnlyAPollNumberAndALetter) {
  const std::vector<BodyCase> cases{
      {"poll=3&answer=B", VoteRequest{3, 'B'}},
      {"answer=D&poll=12", VoteRequest{12, 'D'}},
      {"poll=3&answer=E", std::nullopt, VoteBodyFault::UnknownAnswer},
      {"poll=3&answer=b", std::nullopt, VoteBodyFault::UnknownAnswer},
      {"poll=3&answer=", std::nullopt, VoteBodyFault::UnknownAnswer},
      {"poll=3&answer=AB", std::nullopt, VoteBodyFault::UnknownAnswer},
      {"", std::nullopt},
      {"poll=3", std::nullopt},
      {"poll=-3&answer=B", std::nullopt},
      {"poll=&answer=B", std::nullopt},
      {"poll=3&answer=B&answer=C", std::nullopt},
      {"poll=3&answer=B&extra=1", std::nullopt},
      {"poll=9999999999&answer=B", std::nullopt},
      {"poll=3&&answer=B", std::nullopt},
      {"poll=3%26answer=B", std::nullopt},
  };
  for (const BodyCase& c : cases) {
    const auto parsed = ParseVoteBody(c.body);
    if (c.vote) {
      ASSERT_TRUE(std::holds_alternative<VoteRequest>(parsed)) << c.body;
      EXPECT_EQ(std::get<VoteRequest>(parsed).poll, c.vote->poll) << c.body;
      EXPECT_EQ(std::get<VoteRequest>(parsed).answer, c.vote->answer) << c.body;
    } else {
      ASSERT_TRUE(std::holds_alternative<VoteBodyFault>(parsed)) << c.body;
      EXPECT_EQ(std::get<VoteBodyFault>(parsed), c.fault) << c.body;
    }
  }
}

}  // namespace
}  // namespace tallerion::classvote
