#include "lifelines/lifeline_tables.h"

#include <stdexcept>
#include <string>

namespace tallerion::lifelines {

namespace {

constexpr std::array<std::array<int, 2>, kOptionCount> kCuts{{
    {1, 2},  // A: B and C go
    {2, 3},  // B: C and D go
    {0, 1},  // C: A and B go
    {1, 2},  // D: B and C go
}};

constexpr std::array<int, kOptionCount> kMisses{2, 0, 3, 1};  // A->C, B->A, C->D, D->B

// Row by row, the four columns of the correct letter A, B, C and D.
constexpr std::array<std::array<PollShares, kOptionCount>, kLastPollRow - kFirstPollRow + 1> kRows{{
    {{{53, 29, 5, 13}, {29, 53, 5, 13}, {5, 29, 53, 13}, {29, 5, 13, 53}}},      // 12
    {{{46, 17, 16, 21}, {17, 46, 16, 21}, {16, 17, 46, 21}, {17, 16, 21, 46}}},  // 13
    {{{39, 31, 25, 5}, {31, 39, 25, 5}, {25, 31, 39, 5}, {31, 25, 5, 39}}},      // 14
    {{{62, 15, 16, 7}, {15, 62, 16, 7}, {16, 15, 62, 7}, {15, 16, 7, 62}}},      // 15
    {{{50, 23, 16, 11}, {23, 50, 16, 11}, {23, 16, 50, 11}, {16, 23, 11, 50}}},  // 16
    {{{71, 6, 14, 9}, {6, 71, 14, 9}, {6, 14, 71, 9}, {14, 6, 9, 71}}},          // 17
    {{{49, 9, 23, 19}, {9, 49, 23, 19}, {9, 23, 49, 19}, {23, 9, 19, 49}}},      // 18
    {{{12, 32, 23, 33}, {32, 12, 23, 33}, {42, 13, 12, 33}, {13, 42, 33, 12}}},  // 19
    {{{30, 5, 35, 30}, {5, 30, 35, 30}, {5, 35, 30, 30}, {35, 5, 30, 30}}},      // 20
    {{{35, 16, 22, 27}, {16, 35, 22, 27}, {16, 22, 35, 27}, {22, 16, 35, 27}}},  // 21
    {{{29, 27, 28, 16}, {27, 29, 16, 28}, {27, 16, 29, 28}, {16, 27, 28, 29}}},  // 22
}};

constexpr std::array<PollPair, kPollPairCount> kPairs{{{66, 34}, {54, 46}, {72, 28}, {89, 11}}};

// Bars A..D: left edge and width in twips, all on one base line.
constexpr std::array<double, kOptionCount> kBarLeft{4080, 4680, 5280, 5880};
constexpr std::array<double, kOptionCount> kBarWidth{380, 380, 380, 360};
constexpr double kBarBase = 2750;
constexpr double kTwipsPerPoint = 23.8;

std::size_t OptionSlot(int option) {
  if (option < 0 || option >= kOptionCount)
    throw std::out_of_range("no option " + std::to_string(option));
  return static_cast<std::size_t>(option);
}

}  // namespace

std::optional<int> OptionOfLetter(const StateValue& letter) {
  if (letter.kind() != StateValue::Kind::Text)
    return std::nullopt;
  const std::string text = letter.AsText();
  for (int option = 0; option < kOptionCount; ++option) {
    if (text == std::string(1, static_cast<char>('A' + option)))
      return option;
  }
  return std::nullopt;
}

std::array<int, 2> FiftyFiftyCuts(int correct) {
  return kCuts[OptionSlot(correct)];
}

int FiftyFiftyPartner(int correct) {
  const auto cuts = FiftyFiftyCuts(correct);
  for (int option = 0; option < kOptionCount; ++option) {
    if (option != correct && option != cuts[0] && option != cuts[1])
      return option;
  }
  throw std::logic_error("the fifty-fifty leaves no partner");
}

int FriendMisses(int correct) {
  return kMisses[OptionSlot(correct)];
}

PollShares PollRows(int row, int correct) {
  if (row < kFirstPollRow || row > kLastPollRow)
    throw std::out_of_range("no poll row " + std::to_string(row));
  return kRows[static_cast<std::size_t>(row - kFirstPollRow)][OptionSlot(correct)];
}

PollPair PollPairs(int pair) {
  if (pair < 1 || pair > kPollPairCount)
    throw std::out_of_range("no poll pair " + std::to_string(pair));
  return kPairs[static_cast<std::size_t>(pair - 1)];
}

RectF PollBar(int option, int share) {
  const std::size_t slot = OptionSlot(option);
  const double height = kTwipsPerPoint * share;
  return {kBarLeft[slot], kBarBase - height, kBarWidth[slot], height};
}

}  // namespace tallerion::lifelines
