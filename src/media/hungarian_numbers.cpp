#include "media/hungarian_numbers.h"

#include <array>
#include <string_view>

namespace tallerion {

namespace {

constexpr std::array<std::string_view, 10> kUnits{"",   "egy", "kettő", "három", "négy",
                                                  "öt", "hat", "hét",   "nyolc", "kilenc"};
// Tens alone, and tens with units after them.
constexpr std::array<std::string_view, 10> kTens{
    "", "tíz", "húsz", "harminc", "negyven", "ötven", "hatvan", "hetven", "nyolcvan", "kilencven"};
constexpr std::array<std::string_view, 10> kTensBeforeUnits{
    "",      "tizen",  "huszon", "harminc",  "negyven",
    "ötven", "hatvan", "hetven", "nyolcvan", "kilencven"};

struct Group {
  std::uint64_t size;
  std::string_view name;
};
constexpr std::array<Group, 4> kGroups{{
    {1'000'000'000'000, "billió"},
    {1'000'000'000, "milliárd"},
    {1'000'000, "millió"},
    {1'000, "ezer"},
}};
constexpr std::uint64_t kLargest = 1'000'000'000'000'000;

// 1 to 999. `last` is the number's final group said on its own, the only place for "kettő".
std::string BelowThousand(unsigned n, bool last) {
  std::string words;
  const unsigned hundreds = n / 100;
  const unsigned tens = n / 10 % 10;
  const unsigned units = n % 10;
  if (hundreds == 2) {
    words += "két";
  } else if (hundreds > 2) {
    words += kUnits[hundreds];
  }
  if (hundreds > 0)
    words += "száz";
  words += units == 0 ? kTens[tens] : kTensBeforeUnits[tens];
  if (units == 2 && !last) {
    words += "két";
  } else {
    words += kUnits[units];
  }
  return words;
}

}  // namespace

std::string HungarianNumber(std::uint64_t number, NumberUse use) {
  if (number == 0)
    return "nulla";
  if (number >= kLargest) {
    // Past the billiós there is no word a player would know: figure by figure.
    std::string words;
    for (const char figure : std::to_string(number)) {
      if (!words.empty())
        words += ' ';
      words += figure == '0' ? "nulla" : std::string(kUnits[static_cast<unsigned>(figure - '0')]);
    }
    return words;
  }
  // Above 2000 the groups are joined by hyphens.
  const std::string_view joint = number > 2000 ? "-" : "";
  std::string words;
  std::uint64_t rest = number;
  for (const Group& group : kGroups) {
    const auto count = static_cast<unsigned>(rest / group.size);
    rest %= group.size;
    if (count == 0)
      continue;
    // A thousand at the head is "ezer"; "egymillió", and "egyezer" after a larger group.
    if (!(count == 1 && group.size == 1000 && words.empty()))
      words += BelowThousand(count, false);
    words += group.name;
    if (rest > 0)
      words += joint;
  }
  if (rest > 0)
    words += BelowThousand(static_cast<unsigned>(rest), use == NumberUse::Alone);
  return words;
}

}  // namespace tallerion
