#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/utf8_edit.h"

namespace tallerion {
namespace {

TEST(Utf8Edit, StepsOverWholeCharactersOfEveryLength) {
  // 1, 2, 3 and 4 bytes: a, ő, € and an emoji.
  const std::string text = "a\xC5\x91\xE2\x82\xAC\xF0\x9F\x98\x80";
  const std::vector<std::size_t> boundaries{0, 1, 3, 6, 10};
  std::vector<std::size_t> forward{0};
  for (std::size_t at = 0; at < text.size();)
    forward.push_back(at = NextCharacter(text, at));
  EXPECT_EQ(forward, boundaries);
  std::vector<std::size_t> backward{text.size()};
  for (std::size_t at = text.size(); at > 0;)
    backward.insert(backward.begin(), at = PreviousCharacter(text, at));
  EXPECT_EQ(backward, boundaries);
  // The ends hold.
  EXPECT_EQ(NextCharacter(text, text.size()), text.size());
  EXPECT_EQ(PreviousCharacter(text, 0), 0u);
}

TEST(Utf8Edit, OneLineTextKeepsCharactersAndMendsBreaksAndBadBytes) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"Kővári Űrsula", "Kővári Űrsula"},
      {"<b>x</b>, \"Éva\"\t&amp;", "<b>x</b>, \"Éva\"\t&amp;"},  // plain text, kept as it is
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"Kovács\r\nÉva", "Kovács Éva"},
      {"a\rb\nc\r\n\r\nd", "a b c  d"},
      {"a\vb\fc\xC2\x85"
       "d\xE2\x80\xA8"
       "e\xE2\x80\xA9",
       "a b c d e "},
      {std::string("a\0b", 3), "ab"},
      {"\xC3", fffd},                                   // cut short at the end
      {"x\xC3(y", "x" + fffd + "(y"},                   // cut short in the middle
      {"\xC0\xAF", fffd + fffd},                        // overlong
      {"\xED\xA0\x80", fffd + fffd + fffd},             // surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
      {"\xFF\xFE", fffd + fffd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OneLineText(c.in), c.out) << c.in;
    EXPECT_EQ(OneLineText(c.out), c.out) << "not settled: " << c.in;
  }
}

}  // namespace
}  // namespace tallerion
