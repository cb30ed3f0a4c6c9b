#include <gtest/gtest.h>

#include <string>

#include "questions/bank_validator.h"
#include "questions/utf8_text.h"

namespace tallerion {
namespace {

const std::string kHeader = "question\tA\tB\tC\tD\tcorrect\n";
const std::string kRow1 = "Hány lába van a póknak ?\thárom\tnégy\that\tnyolc\tD\n";
const std::string kRow2 = "Melyik folyó szeli át Budapestet ?\tDuna\tTisza\tRába\tDráva\tA\n";
constexpr int kRows = 2;

TEST(BankValidator, AcceptsWellFormedLevelAndKeepsFieldsAsWritten) {
  const LevelCheck check = CheckLevelText(kHeader + kRow1 + kRow2, kRows);
  ASSERT_TRUE(check.Passed()) << check.faults.front().message;
  ASSERT_EQ(check.rows.size(), 2u);
  const BankRow& row = check.rows[1];
  EXPECT_EQ(row.line, 3);
  EXPECT_EQ(row.question, "Melyik folyó szeli át Budapestet ?");
  EXPECT_EQ(row.options[0], "Duna");
  EXPECT_EQ(row.options[3], "Dráva");
  EXPECT_EQ(row.correct, "A");
  // The last line end is optional.
  EXPECT_TRUE(CheckLevelText(kHeader + kRow1 + kRow2.substr(0, kRow2.size() - 1), kRows).Passed());
}

TEST(BankValidator, ReportsEachFaultWithItsLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"header", "question\tA\tB\tC\tD\n" + kRow1 + kRow2, 1, "wrong header"},
      {"byte-order mark", "\xEF\xBB\xBF" + kHeader + kRow1 + kRow2, 1, "byte-order mark"},
      {"five fields", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\tA\n", 3,
       "expected 6 tab-separated fields, found 5"},
      {"trailing tab", kHeader + "Hány lába van a póknak ?\thárom\tnégy\that\tnyolc\tD\t\n" + kRow2,
       2, "expected 6 tab-separated fields, found 7"},
      {"letter E", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\tDráva\tE\n", 3,
       "correct letter must be A, B, C or D, found \"E\""},
      {"lower-case letter", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\tDráva\ta\n", 3,
       "found \"a\""},
      {"empty option", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\t\tDráva\tA\n", 3,
       "option C is empty"},
      {"blank question", kHeader + "   \thárom\tnégy\that\tnyolc\tD\n" + kRow2, 2,
       "question is empty"},
      {"empty letter", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\tDráva\t\n", 3,
       "correct letter is empty"},
      {"same option twice", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tduna\tDráva\tA\n", 3,
       "options A and C are the same"},
      {"same accented option", kHeader + "Melyik város ?\tÉger\tŐr\téger\tGyőr\tB\n" + kRow2, 2,
       "options A and C are the same"},
      {"too few rows", kHeader + kRow1, 2, "level has 2 slots, found only 1"},
      {"too many rows",
       kHeader + kRow1 + kRow2 + "Melyik hegy ?\tMátra\tBükk\tZemplén\tBörzsöny\tC\n", 4,
       "row 3 is more than the 2 slots"},
      {"question twice",
       kHeader + kRow1 + "Hány  lába van a Póknak?\tegy\tkettő\thárom\tnyolc\tD\n", 3,
       "question repeats line 2"},
      {"Latin-2 byte",
       kHeader + kRow1 +
           "Melyik folyó ?\tDuna\tR\xE1"
           "ba\tTisza\tDráva\tA\n",
       3, "option B is not valid UTF-8 (byte 0xE1 at byte 2)"},
      {"overlong slash", kHeader + kRow1 + "Melyik folyó \xC0\xAF ?\tDuna\tTisza\tRába\tDráva\tA\n",
       3, "question is not valid UTF-8 (byte 0xC0"},
      {"surrogate", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\t\xED\xA0\x80\tA\n", 3,
       "option D is not valid UTF-8"},
      {"cut sequence", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\tDr\xC3\tA\n", 3,
       "option D is not valid UTF-8"},
      {"CR line end", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTisza\tRába\tDráva\tA\r\n", 3,
       "correct letter contains control character U+000D (CR)"},
      {"bell", kHeader + kRow1 + "Melyik \a folyó ?\tDuna\tTisza\tRába\tDráva\tA\n", 3,
       "question contains control character U+0007"},
      {"C1 control", kHeader + kRow1 + "Melyik folyó ?\tDuna\tTi\xC2\x85sza\tRába\tDráva\tA\n", 3,
       "option B contains control character U+0085"},
      {"blank line at end", kHeader + kRow1 + kRow2 + "\n", 4, "empty line"},
  };
  for (const Case& c : cases) {
    const LevelCheck check = CheckLevelText(c.text, kRows);
    ASSERT_EQ(check.faults.size(), 1u) << c.what;
    EXPECT_EQ(check.faults[0].line, c.line) << c.what;
    EXPECT_NE(check.faults[0].message.find(c.message), std::string::npos)
        << c.what << ": " << check.faults[0].message;
  }
}

TEST(BankValidator, FormatsFaultAsFileLineMessage) {
  EXPECT_EQ(FormatFault("level-03.tsv", {12, "expected 6 tab-separated fields, found 5"}),
            "level-03.tsv:12: expected 6 tab-separated fields, found 5");
}

TEST(Utf8Text, CountsCharactersNotBytes) {
  EXPECT_EQ(CountCharacters(""), 0u);
  EXPECT_EQ(CountCharacters("Duna"), 4u);
  EXPECT_EQ(CountCharacters("árvíztűrő tükörfúrógép"), 22u);
  EXPECT_EQ(CountCharacters("\xF0\x9F\x8E\xB2"), 1u);
}

}  // namespace
}  // namespace tallerion
