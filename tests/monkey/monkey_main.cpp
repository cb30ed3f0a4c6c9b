// The monkey for longer runs: random play from seeds of one's choice, or the replay of a script
// a failing run printed.
// Usage: monkey [--seed N] [--runs N] [--inputs N] [--replay FILE] [--verbose]
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "monkey.h"

int main(int argc, char** argv) {
  using namespace tallerion::monkey;
  std::uint64_t seed = 1;
  int runs = 100;
  int inputs = 400;
  std::string replay;
  bool verbose = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--verbose") {
      verbose = true;
      --i;
    } else if (i + 1 >= argc) {
      std::cerr << "usage: monkey [--seed N] [--runs N] [--inputs N] [--replay FILE] [--verbose]\n";
      return 2;
    } else if (arg == "--seed") {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--runs") {
      runs = std::atoi(argv[i + 1]);
    } else if (arg == "--inputs") {
      inputs = std::atoi(argv[i + 1]);
    } else if (arg == "--replay") {
      replay = argv[i + 1];
    } else {
      std::cerr << "usage: monkey [--seed N] [--runs N] [--inputs N] [--replay FILE]\n";
      return 2;
    }
  }
  if (!replay.empty()) {
    std::ifstream in(replay);
    std::stringstream text;
    text << in.rdbuf();
    const Outcome outcome = Run(Parse(text.str()), seed);
    std::cout << (outcome.violation ? *outcome.violation : "no invariant broken") << '\n';
    return outcome.violation ? 1 : 0;
  }
  int games = 0;
  for (int run = 0; run < runs; ++run) {
    const std::uint64_t run_seed = seed + static_cast<std::uint64_t>(run);
    const auto script = MakeScript(run_seed, inputs);
    const Outcome outcome = Run(script, run_seed);
    games += outcome.games;
    if (verbose) {
      std::cout << "seed " << run_seed << ": " << outcome.games << " games in " << outcome.events
                << " inputs" << (outcome.ended ? ", the program ended" : "") << '\n';
    }
    if (outcome.violation) {
      std::cout << "seed " << run_seed << ": " << *outcome.violation << '\n';
      const auto shortest = Shrink(script, run_seed, KindOf(*outcome.violation));
      std::cout << "shortest script (" << shortest.size() << " inputs):\n" << Describe(shortest);
      return 1;
    }
  }
  std::cout << runs << " runs from seed " << seed << ", " << games
            << " games, no invariant broken\n";
  return 0;
}
