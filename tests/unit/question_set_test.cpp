#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/question_set_report.h"
#include "questions/question_draw.h"
#include "questions/question_set_reader.h"
#include "support/own_question_set.h"
#include "support/temp_dir.h"

namespace tallerion {
namespace {

using testing::kOwnRows;
using testing::OwnSetFile;

// The good comma file with line `line` (1-based) replaced; an empty replacement drops it.
std::string WithLine(int line, const std::string& replacement) {
  const std::string good = OwnSetFile(',');
  std::string out;
  std::size_t start = 0;
  for (int n = 1; start < good.size(); ++n) {
    const std::size_t end = good.find('\n', start) + 1;
    if (n != line)
      out += good.substr(start, end - start);
    else if (!replacement.empty())
      out += replacement + "\n";
    start = end;
  }
  return out;
}

std::vector<std::string> Described(const SetReading& reading) {
  std::vector<std::string> lines;
  for (const SetFault& fault : reading.faults)
    lines.push_back(DescribeFault(fault, Language::Player));
  return lines;
}

void ExpectSameAsOwnRows(const QuestionSet& set, const std::string& form) {
  ASSERT_EQ(set.Count(), 15) << form;
  for (const auto& row : kOwnRows) {
    ASSERT_EQ(set.LastSlot(row.level), 10) << form;
    const QuestionSlot& slot = set.Slot(row.level, 10);
    EXPECT_EQ(slot.question, row.question) << form;
    EXPECT_EQ(slot.correct, std::string(1, row.correct)) << form;
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_EQ(slot.options[k], row.options[k]) << form << " level " << row.level;
  }
}

std::string ToWindows1250(const std::string& utf8) {
  iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  char* to = out.data();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(cd, &in, &in_left, &to, &out_left);
  iconv_close(cd);
  EXPECT_NE(done, static_cast<std::size_t>(-1));
  out.resize(out.size() - out_left);
  return out;
}

TEST(QuestionSetReader, ReadsTheSameSetFromEveryFormASpreadsheetSaves) {
  const std::string semicolons = OwnSetFile(';', "\r\n", true);
  struct Form {
    std::string name;
    std::string bytes;
    bool windows_1250;
    char separator;
  };
  const std::vector<Form> forms = {
      {"comma, LF", OwnSetFile(','), false, ','},
      {"semicolon, CR LF, byte-order mark", semicolons, false, ';'},
      {"tab", OwnSetFile('\t'), false, '\t'},
      {"semicolon, Windows-1250", ToWindows1250(OwnSetFile(';', "\r\n")), true, ';'},
  };
  for (const Form& form : forms) {
    const SetReading reading = ReadQuestionSet(form.bytes, "own.csv");
    ASSERT_TRUE(reading.set) << form.name << ": " << Described(reading).front();
    EXPECT_EQ(reading.windows_1250, form.windows_1250) << form.name;
    EXPECT_EQ(reading.separator, form.separator) << form.name;
    ExpectSameAsOwnRows(*reading.set, form.name);
  }
  // The report says how a file that is not UTF-8 was read, in one line.
  const auto report = SetReport(ReadQuestionSet(forms[3].bytes, "own.csv"), Language::Player, 20);
  EXPECT_EQ(report, (std::vector<std::string>{
                        "read as Windows-1250 text, since it is not UTF-8",
                        "15 questions, every level has some: the set can be played"}));
}

TEST(QuestionSetReader, TakesColumnsInAnyOrderByEitherLanguagesNames) {
  // Every text quoted, as some spreadsheets save, with its quotation marks doubled.
  const auto quoted = [](std::string_view text) {
    std::string out = "\"";
    for (const char c : text)
      out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  // A column without a name, as spreadsheets save cells once touched right of the table.
  std::string file = " Level ;QUESTION;D;C;B;A;Correct;\r\n";
  for (const auto& row : kOwnRows) {
    file += std::to_string(row.level) + ";" + quoted(row.question);
    for (int k = 3; k >= 0; --k)
      file += ";" + quoted(row.options[static_cast<std::size_t>(k)]);
    file += ";" + std::string(1, static_cast<char>(row.correct - 'A' + 'a')) + ";\r\n";
  }
  const SetReading reading = ReadQuestionSet(file, "own.csv");
  ASSERT_TRUE(reading.set) << Described(reading).front();
  ExpectSameAsOwnRows(*reading.set, "reordered");
}

TEST(QuestionSetReader, ALineBreakInAQuotedCellBecomesABlank) {
  const SetReading reading =
      ReadQuestionSet(WithLine(2, "1,\"Hány lába\r\nvan a\npóknak ?\",hat,nyolc,tíz,négy,B"), "x");
  ASSERT_TRUE(reading.set) << Described(reading).front();
  EXPECT_EQ(reading.set->Slot(1, 10).question, "Hány lába van a póknak ?");
  // The row after it still knows its own line.
  const SetReading later =
      ReadQuestionSet(WithLine(2, "1,\"Hány lába\nvan a póknak ?\",hat,nyolc,tíz,négy,X"), "x");
  EXPECT_EQ(Described(later), (std::vector<std::string>{
                                  "line 2, column \"helyes\": the correct letter is \"X\" but can "
                                  "only be A, B, C or D"}));
}

TEST(QuestionSetReader, ReportsEveryFaultWithItsLineAndColumn) {
  std::string crowded = OwnSetFile(',');
  for (int i = 0; i < 57; ++i)
    crowded += "1,Kérdés " + std::to_string(i) + " ?,a,b,c,d,A\n";
  std::string too_large(kMaxSetFileBytes + 1, ' ');
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> faults;  // each the start of the fault's description
  };
  const std::vector<Case> cases = {
      {"empty", "", {"the file is empty"}},
      {"blank lines", "\r\n\n  \n", {"the file is empty"}},
      {"header only",
       "szint,kérdés,A,B,C,D,helyes\r\n",
       {"the file has a header row but no questions"}},
      {"column missing",
       WithLine(1, "szint,kérdés,A,B,C,D"),
       {"line 1: the header has no column \"helyes\" (or \"correct\")"}},
      {"column named twice",
       WithLine(1, "szint,kérdés,A,A,C,D,helyes"),
       {"line 1, column \"A\": the header names this column twice",
        "line 1: the header has no column \"B\""}},
      {"unknown column",
       WithLine(1, "szint,kérdés,A,B,C,D,helyes,megjegyzés"),
       {"line 1, column \"megjegyzés\": unknown column name; the columns are szint, kérdés, A, B, "
        "C, D and helyes (or level, question, correct)"}},
      {"a field short",
       WithLine(3, "2,Melyik évszakban ?,tavasszal,nyáron,ősszel,C"),
       {"line 3: 6 fields, but the header has 7", "level 2 has no question"}},
      {"level out of range",
       WithLine(2, "16,Hány lába van a póknak ?,hat,nyolc,tíz,négy,B"),
       {"line 2, column \"szint\": the level is \"16\" but can only be a whole number from 1 to 15",
        "level 1 has no question"}},
      {"level not a number",
       WithLine(2, "első,Hány lába van a póknak ?,hat,nyolc,tíz,négy,B"),
       {"line 2, column \"szint\": the level is \"első\"", "level 1 has no question"}},
      {"too many at a level",
       crowded,
       {"line 73, column \"szint\": level 1 has more than 57 questions"}},
      {"a level without questions", WithLine(6, ""), {"level 5 has no question"}},
      {"wrong letter",
       WithLine(7, "6,Hány perc egy óra ?,60,100,30,90,E"),
       {"line 7, column \"helyes\": the correct letter is \"E\" but can only be A, B, C or D"}},
      {"empty option",
       WithLine(4, "3,Mi a víz vegyjele ?,H2O,,O2,NaCl,A"),
       {"line 4, column \"B\": the cell is empty"}},
      {"empty question",
       WithLine(4, "3,\"  \",H2O,CO2,O2,NaCl,A"),
       {"line 4, column \"kérdés\": the cell is empty"}},
      {"equal options",
       WithLine(2, "1,Hány lába van a póknak ?,hat,nyolc,tíz,\"HAT \",B"),
       {"line 2, column \"D\": the same answer as in column A"}},
      {"option too long",
       WithLine(2, "1,Hány lába van a póknak ?,hat,nyolc,Szentgyörgyvölgyi Bálintné Kovács,négy,B"),
       {"line 2, column \"C\": 33 characters, and at most "}},
      {"question too long",
       WithLine(2, "1,\"" + std::string(30, 'W') + " " + std::string(30, 'W') + " " +
                       std::string(30, 'W') + "\",hat,nyolc,tíz,négy,B"),
       {"line 2, column \"kérdés\": 92 characters, and at most "}},
      {"control character",
       WithLine(2, "1,Hány lába\tvan a póknak ?,hat,nyolc,tíz,négy,B"),
       {"line 2, column \"kérdés\": contains a control character (U+0009)"}},
      {"neither UTF-8 nor Windows-1250",
       WithLine(3, "2,Melyik \x81vszakban ?,tavasszal,nyáron,ősszel,télen,C"),
       {"line 3: this line is neither UTF-8 nor Windows-1250 text"}},
      {"quote never closed",
       WithLine(16, "15,\"Mi a prímszám ?,21,27,29,33,C"),
       {"line 16: a quotation mark is out of place, or a quoted cell is never closed"}},
      {"quote out of place",
       WithLine(9, "8,Mi a \"foto\"szintézis terméke ?,nitrogén,szén-dioxid,hélium,oxigén,D"),
       {"line 9: a quotation mark is out of place"}},
      {"UTF-16", "\xFF\xFEs\0z\0", {"the file is saved as UTF-16 (Unicode text)"}},
      {"over 1 MiB",
       too_large,
       {"the file is 1048577 bytes, but a question set may be at most 1 MiB"}},
  };
  for (const Case& c : cases) {
    const SetReading reading = ReadQuestionSet(c.bytes, "own.csv");
    EXPECT_FALSE(reading.set) << c.name;
    const std::vector<std::string> found = Described(reading);
    ASSERT_EQ(found.size(), c.faults.size()) << c.name << ": " << ::testing::PrintToString(found);
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_TRUE(found[i].starts_with(c.faults[i])) << c.name << ": " << found[i];
  }
}

TEST(QuestionSetReader, NamesTheFaultsOfTheFileItself) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.csv");
  dir.Put("own.csv", OwnSetFile(','));
  const auto fault_of = [&](const std::string& name) {
    const SetReading reading = ReadQuestionSetFile(dir.path() / name);
    return reading.faults.empty() ? std::string("no fault")
                                  : DescribeFault(reading.faults.front(), Language::Player);
  };
  EXPECT_EQ(fault_of("folder.csv"), "this is not a file but a folder or a device");
  EXPECT_EQ(fault_of("gone.csv"), "there is no such file");
  EXPECT_EQ(fault_of("own.csv"), "no fault");
  EXPECT_EQ(ReadQuestionSetFile(dir.path() / "own.csv").set->Name(), "own.csv");
}

TEST(QuestionSetReport, ListsTheFirstFaultsThenCountsTheRest) {
  std::string file = "szint,kérdés,A,B,C,D,helyes\n";
  for (int i = 0; i < 30; ++i)
    file += "1,Kérdés ?,a,b,c,d,X\n";
  const auto report = SetReport(ReadQuestionSet(file, "x"), Language::Player, kReportedFaults);
  ASSERT_EQ(report.size(), 22u);
  EXPECT_EQ(report[20], "... and 24 more faults");  // 30 letters and 14 empty levels
  EXPECT_EQ(report[21], "the set cannot be played; faults found: 44");
}

// The screens speak Hungarian whatever the locale: the catalogue compiled into the program.
TEST(QuestionSetReport, SpeaksHungarianOnScreenWhateverTheLocale) {
  const SetReading reading =
      ReadQuestionSet(WithLine(7, "6,Hány perc egy óra ?,60,100,30,90,E"), "x");
  ASSERT_EQ(reading.faults.size(), 1u);
  EXPECT_EQ(DescribeFault(reading.faults[0], Language::Hungarian),
            "7. sor, „helyes” oszlop: a helyes válasz betűje „E”, de csak A, B, C vagy D lehet");
  EXPECT_EQ(DisplayName("/tmp/k\xE9rd\n.csv"), "k?rd?.csv");
}

// What the game ships can be the start of a set of one's own: written out, it reads back whole.
TEST(QuestionSetWriter, TheBuiltInBankReadsBackAsTheSameQuestions) {
  const QuestionSet bank;
  const SetReading reading = ReadQuestionSet(WriteQuestionSet(bank), "bank.csv");
  ASSERT_TRUE(reading.set) << Described(reading).front();
  EXPECT_EQ(reading.separator, ';');
  ASSERT_EQ(reading.set->Count(), 345);
  for (int level = 1; level <= kLevelCount; ++level) {
    ASSERT_EQ(reading.set->LastSlot(level), LastSlot(level)) << level;
    for (int n = kFirstSlot; n <= LastSlot(level); ++n) {
      const QuestionSlot& read = reading.set->Slot(level, n);
      const QuestionSlot& built_in = Slot(level, n);
      EXPECT_EQ(read.question, built_in.question);
      EXPECT_EQ(read.correct, built_in.correct);
      EXPECT_EQ(read.options, built_in.options) << read.question;
    }
  }
}

TEST(QuestionDraw, AnyLastSlotUpTo66IsDrawnUniformlyAndNeverMissed) {
  std::mt19937_64 engine(7);
  const auto uniform = [&engine] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
  for (const int last : {10, 24, 66}) {
    std::vector<int> seen(67, 0);
    const int draws = 400 * (last - 9);
    for (int i = 0; i < draws; ++i) {
      const int slot = DrawSlotUpTo(last, uniform);
      ASSERT_TRUE(slot >= 10 && slot <= last) << slot;
      ++seen[static_cast<std::size_t>(slot)];
    }
    for (int slot = 10; slot <= last; ++slot)
      EXPECT_NEAR(seen[static_cast<std::size_t>(slot)], 400, 100) << last << ": " << slot;
  }
  EXPECT_THROW(DrawSlotUpTo(9, uniform), std::out_of_range);
  EXPECT_THROW(DrawSlotUpTo(67, uniform), std::out_of_range);
}

}  // namespace
}  // namespace tallerion
