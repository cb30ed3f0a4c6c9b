#include <gtest/gtest.h>

#include <cstdint>

#include "monkey.h"

namespace tallerion::monkey {
namespace {

// Fixed seeds, split in parts so they run side by side. Each part plays its share of at least
// 10 000 games of random input in virtual time; a broken invariant fails with the shortest
// script found that still breaks it.
class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, NoRandomPlayBreaksTheGame) {
  constexpr int kRunsPerPart = 130;
  constexpr int kInputsPerRun = 400;
  int games = 0;
  for (int run = 0; run < kRunsPerPart; ++run) {
    const std::uint64_t seed = static_cast<std::uint64_t>(GetParam()) * 100000 + run;
    const auto script = MakeScript(seed, kInputsPerRun);
    const Outcome outcome = monkey::Run(script, seed);
    games += outcome.games;
    if (outcome.violation) {
      const auto shortest = Shrink(script, seed, KindOf(*outcome.violation));
      FAIL() << "seed " << seed << ": " << *outcome.violation << "\nshortest script ("
             << shortest.size() << " inputs; replay with monkey --seed " << seed
             << " --replay FILE):\n"
             << Describe(shortest);
    }
  }
  RecordProperty("games", games);
  EXPECT_GE(games, 2500) << "the monkey played too few games to mean much";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1, 5));

}  // namespace
}  // namespace tallerion::monkey
