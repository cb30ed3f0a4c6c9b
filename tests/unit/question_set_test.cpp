#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/question_set_report.h"
#include "questions/label_fit.h"
#include "questions/new_file.h"
#include "questions/question_draw.h"
#include "questions/question_set_reader.h"
#include "questions/question_set_writer.h"
#include "questions/utf8_text.h"
#include "support/own_question_set.h"
#include "support/temp_dir.h"

namespace tallerion {
namespace {

using testing::kOwnRows;
using testing::OwnSetFile;

// The good comma file with the given lines (1-based) replaced; an empty replacement drops one.
std::string WithLines(const std::map<int, std::string>& replacements) {
  const std::string good = OwnSetFile(',');
  std::string out;
  std::size_t start = 0;
  for (int n = 1; start < good.size(); ++n) {
    const std::size_t end = good.find('\n', start) + 1;
    const auto replacement = replacements.find(n);
    if (replacement == replacements.end())
      out += good.substr(start, end - start);
    else if (!replacement->second.empty())
      out += replacement->second + "\n";
    start = end;
  }
  return out;
}

std::string WithLine(int line, const std::string& replacement) {
  return WithLines({{line, replacement}});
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

// The first `characters` code points of UTF-8 text.
std::string Start(const std::string& text, std::size_t characters) {
  std::size_t i = 0;
  for (; i < text.size() && characters > 0; --characters) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      ++i;
  }
  return text.substr(0, i);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The case's faults, each given by the start of its description, in order.
void ExpectFaults(const std::string& name, const SetReading& reading,
                  const std::vector<std::string>& faults) {
  const std::vector<std::string> found = Described(reading);
  EXPECT_EQ(reading.set.has_value(), faults.empty()) << name;
  ASSERT_EQ(found.size(), faults.size()) << name << ": " << ::testing::PrintToString(found);
  for (std::size_t i = 0; i < found.size(); ++i)
    EXPECT_TRUE(found[i].starts_with(faults[i])) << name << ": " << found[i];
}

TEST(QuestionSetReader, ReadsTheSameSetFromEveryFormASpreadsheetSaves) {
  struct Form {
    std::string name;
    std::string bytes;
    bool windows_1250;
  };
  const std::vector<Form> forms = {
      {"comma, LF", OwnSetFile(','), false},
      {"semicolon, CR LF, byte-order mark", OwnSetFile(';', "\r\n", true), false},
      {"tab", OwnSetFile('\t'), false},
      {"semicolon, CR alone, as old Mac spreadsheets", OwnSetFile(';', "\r"), false},
      {"semicolon, Windows-1250", ToWindows1250(OwnSetFile(';', "\r\n")), true},
  };
  for (const Form& form : forms) {
    const SetReading reading = ReadQuestionSet(form.bytes, "own.csv");
    ASSERT_TRUE(reading.set) << form.name << ": " << Described(reading).front();
    EXPECT_EQ(reading.windows_1250, form.windows_1250) << form.name;
    ExpectSameAsOwnRows(*reading.set, form.name);
  }
  // The report says how a file that is not UTF-8 was read, in one line.
  const SetReading windows = ReadQuestionSet(forms.back().bytes, "own.csv");
  EXPECT_EQ(
      SetReport(windows, Language::Player),
      (std::vector<std::string>{"read as Windows-1250 text, since it is not UTF-8",
                                "15 questions, every level has some: the set can be played"}));
  EXPECT_EQ(SetNotes(windows, Language::Player),
            (std::vector<std::string>{"read as Windows-1250 text, since it is not UTF-8"}));
}

// Windows-1250 is taken only for a file without any UTF-8 in it: a UTF-8 file with one stray byte
// would otherwise be played with every accented letter garbled.
TEST(QuestionSetReader, ReadsWindows1250OnlyWhereTheFileHoldsNoUtf8) {
  const std::string english_header = "level,question,A,B,C,D,correct";
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> faults;
  };
  const std::vector<Case> cases = {
      {"pure Windows-1250", ToWindows1250(OwnSetFile(',')), {}},
      {"UTF-8 with one stray byte, English header",
       WithLines({{1, english_header}, {2, "1,Hány lába van a póknak ?,hat,ny\xE9olc,tíz,négy,B"}}),
       {"D2 (B answer): the text is not UTF-8 (byte 0xE9), though the file holds UTF-8 text "
        "elsewhere"}},
      {"UTF-8 with a byte-order mark and one stray byte",
       "\xEF\xBB\xBF" + WithLines({{1, english_header},
                                   {6,
                                    "5,Melyik a legnagyobb bolygó ?,Mars,"
                                    "Jupiter,F\xF6ld,Venus,B"}}),
       {"E6 (C answer): the text is not UTF-8 (byte 0xF6)"}},
      {"a stray byte below blank lines and a header",
       "\r\n\r\n" + WithLine(2, "1,Hány lába van a póknak ?,hat,ny\xE9olc,tíz,négy,B"),
       {"D4 (B answer): the text is not UTF-8 (byte 0xE9)"}},
      {"mixed header: Windows-1250 above UTF-8 rows",
       WithLine(1, "szint,k\xE9rd\xE9s,A,B,C,D,helyes"),
       {"B1: the text is not UTF-8 (byte 0xE9)"}},
      {"neither UTF-8 nor Windows-1250: a byte that code page leaves undefined",
       Replaced(ToWindows1250(OwnSetFile(',')), "Melyik", "Mel\x81yik"),
       {"B3 (kérdés): the text is neither UTF-8 nor Windows-1250"}},
  };
  for (const Case& c : cases) {
    const SetReading reading = ReadQuestionSet(c.bytes, "own.csv");
    ExpectFaults(c.name, reading, c.faults);
    EXPECT_EQ(reading.windows_1250, c.faults.empty()) << c.name;
  }
}

// Rows are a spreadsheet's rows: records counted, not lines, and whatever ends them.
TEST(QuestionSetReader, NamesTheSpreadsheetsRowWhateverTheLinesAndEnds) {
  const std::string wrong_letter = "6,Hány perc egy óra ?,60,100,30,90,E";
  const std::string multi_line = "1,\"Hány lába\r\nvan a\npóknak ?\",hat,nyolc,tíz,négy,B";
  std::string trailing_separators = "szint;kérdés;A;B;C;D;helyes;\r\n";
  const std::string rows = OwnSetFile(';', "\r\n");
  trailing_separators += rows.substr(rows.find("\r\n") + 2);
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> faults;
  };
  const std::vector<Case> cases = {
      {"CR alone", Replaced(WithLine(7, wrong_letter), "\n", "\r"), {"G7 (helyes): the correct"}},
      {"a cell of three lines above",
       WithLines({{2, multi_line}, {7, wrong_letter}}),
       {"G7 (helyes): the correct"}},
      {"a blank line above, which a spreadsheet shows as an empty row",
       WithLine(7, "\n" + wrong_letter),
       {"G8 (helyes): the correct"}},
      {"blank lines above the header",
       "\n\r\n" + WithLine(7, wrong_letter),
       {"G9 (helyes): the correct"}},
      {"a header with a trailing separator, rows without", trailing_separators, {}},
      {"rows with trailing separators, a header without", Replaced(rows, "\r\n", ";;\r\n"), {}},
      {"text right of the table: the row is not read, and no level is called empty",
       WithLine(3, "2,Melyik évszakban ?,tavasszal,nyáron,ősszel,télen,C,jegyzet"),
       {"row 3: 8 cells, but the header has 7"}},
  };
  for (const Case& c : cases)
    ExpectFaults(c.name, ReadQuestionSet(c.bytes, "own.csv"), c.faults);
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
  const std::string multi_line = "1,\"Hány lába\r\nvan a\npóknak ?\",hat,nyolc,tíz,négy,B";
  const SetReading reading = ReadQuestionSet(WithLine(2, multi_line), "x");
  ASSERT_TRUE(reading.set) << Described(reading).front();
  EXPECT_EQ(reading.set->Slot(1, 10).question, "Hány lába van a póknak ?");
  // The row after it still knows its own row.
  const SetReading later =
      ReadQuestionSet(WithLines({{2, multi_line}, {3, "2,Melyik évszakban ?,a,b,c,d,X"}}), "x");
  EXPECT_EQ(Described(later),
            (std::vector<std::string>{"G3 (helyes): the correct letter is \"X\" but can only be A, "
                                      "B, C or D"}));
}

TEST(QuestionSetReader, ReportsEveryFaultWithItsCell) {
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
       {"row 1: the header has no column \"helyes\" (or \"correct\")"}},
      {"column named twice",
       WithLine(1, "szint,kérdés,A,A,C,D,helyes"),
       {"D1 (A answer): the header names this column twice",
        "row 1: the header has no column \"B\""}},
      {"unknown column",
       WithLine(1, "szint,kérdés,A,B,C,D,helyes,megjegyzés"),
       {"H1 (megjegyzés): unknown column name; the columns are szint, kérdés, A, B, C, D, "
        "helyes (or level, question, correct)"}},
      {"a cell short: the row is not read, and no level is called empty",
       WithLine(3, "2,Melyik évszakban ?,tavasszal,nyáron,ősszel,C"),
       {"row 3: 6 cells, but the header has 7"}},
      {"level out of range",
       WithLine(2, "16,Hány lába van a póknak ?,hat,nyolc,tíz,négy,B"),
       {"A2 (szint): the level is \"16\" but can only be a whole number from 1 to 15",
        "level 1 has no question"}},
      {"level not a number",
       WithLine(2, "első,Hány lába van a póknak ?,hat,nyolc,tíz,négy,B"),
       {"A2 (szint): the level is \"első\"", "level 1 has no question"}},
      {"too many at a level", crowded, {"A73 (szint): level 1 has more than 57 questions"}},
      {"a level without questions", WithLine(6, ""), {"level 5 has no question"}},
      {"wrong letter",
       WithLine(7, "6,Hány perc egy óra ?,60,100,30,90,E"),
       {"G7 (helyes): the correct letter is \"E\" but can only be A, B, C or D"}},
      {"empty option",
       WithLine(4, "3,Mi a víz vegyjele ?,H2O,,O2,NaCl,A"),
       {"D4 (B answer): the cell is empty"}},
      {"empty question",
       WithLine(4, "3,\"  \",H2O,CO2,O2,NaCl,A"),
       {"B4 (kérdés): the cell is empty"}},
      {"equal options",
       WithLine(2, "1,Hány lába van a póknak ?,hat,nyolc,tíz,\"HAT \",B"),
       {"C2 (A answer) and F2 (D answer): the two answers are the same"}},
      {"option too long",
       WithLine(2, "1,Hány lába van a póknak ?,hat,nyolc,Szentgyörgyvölgyi Bálintné Kovács,négy,B"),
       {"E2 (C answer): 33 characters, and at most "}},
      {"question too long",
       WithLine(2, "1,\"" + std::string(30, 'W') + " " + std::string(30, 'W') + " " +
                       std::string(30, 'W') + "\",hat,nyolc,tíz,négy,B"),
       {"B2 (kérdés): 92 characters, and at most "}},
      {"control character",
       WithLine(2, "1,Hány lába\tvan a póknak ?,hat,nyolc,tíz,négy,B"),
       {"B2 (kérdés): contains a control character (U+0009)"}},
      {"quote never closed",
       WithLine(16, "15,\"Mi a prímszám ?,21,27,29,33,C"),
       {"row 16: a quotation mark is out of place, or a quoted cell is never closed"}},
      {"quote out of place",
       WithLine(9, "8,Mi a \"foto\"szintézis terméke ?,nitrogén,szén-dioxid,hélium,oxigén,D"),
       {"row 9: a quotation mark is out of place"}},
      {"UTF-16", std::string("\xFF\xFEs\0z\0", 6), {"the file is saved as UTF-16 (Unicode text)"}},
      {"a picture",
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       {"the file is neither text nor a workbook"}},
      {"over 1 MiB",
       too_large,
       {"the file is 1048577 bytes, but a question set may be at most 1 MiB (1048576 bytes)"}},
  };
  for (const Case& c : cases)
    ExpectFaults(c.name, ReadQuestionSet(c.bytes, "own.csv"), c.faults);
}

// A text too long shows where the label cuts it: the part that fits, then "…".
TEST(QuestionSetReader, ATextTooLongShowsThePartThatFits) {
  const std::string option = "Szentgyörgyvölgyi Bálintné Kovács";
  const SetReading reading = ReadQuestionSet(
      WithLine(2, "1,Hány lába van a póknak ?,hat,nyolc," + option + ",négy,B"), "x");
  ASSERT_EQ(reading.faults.size(), 1u);
  const std::size_t fits = FittingCharacters(LabelKind::Option, option);
  ASSERT_GT(fits, 10u);
  EXPECT_EQ(DescribeFault(reading.faults[0], Language::Player),
            "E2 (C answer): 33 characters, and at most " + std::to_string(fits) +
                " fit its label: \"" + Start(option, fits) + "…\"");
}

// A spreadsheet writes a formula that failed as its error value, in the language of the desktop.
TEST(QuestionSetReader, ASpreadsheetsErrorValueIsAFaultOfItsOwn) {
  const std::vector<std::string> values = {
      "#REF!", "#HIV!",     "#NAME?", "#NÉV?",  "#VALUE!", "#ÉRTÉK!", "#DIV/0!", "#ZÉRÓOSZTÓ!",
      "#N/A",  "#HIÁNYZIK", "#NUM!",  "#SZÁM!", "#NULL!",  "Err:502", "Err:504"};
  for (const std::string& value : values) {
    ExpectFaults(value,
                 ReadQuestionSet(
                     WithLine(2, "1,Hány lába van a póknak ?,hat,nyolc," + value + ",négy,B"), "x"),
                 {"E2 (C answer): the cell holds a spreadsheet error value: " + value});
  }
  // In the level or letter cell it is that fault alone, not a wrong level or letter besides.
  ExpectFaults(
      "level and letter",
      ReadQuestionSet(WithLine(2, "#REF!,Hány lába van a póknak ?,hat,nyolc,tíz,négy,#N/A"), "x"),
      {"A2 (szint): the cell holds a spreadsheet error value: #REF!",
       "G2 (helyes): the cell holds a spreadsheet error value: #N/A", "level 1 has no question"});
  // Texts that only look like one are answers.
  for (const std::string text : {"#1", "Err:5", "#REF", "N/A", "#hashtag!"})
    EXPECT_TRUE(ReadQuestionSet(WithLine(2, "1,Mi ez ?,hat," + text + ",tíz,négy,B"), "x").set)
        << text;
}

// A date a spreadsheet made of an answer is a warning: the set still plays.
TEST(QuestionSetReader, AnAnswerThatLooksLikeASpreadsheetsDateIsAWarning) {
  struct Case {
    std::string answer;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"2026-12-24", true},    {"12/24/26", true},      {"01/27/26", true}, {"24/12/2026", true},
      {"2026. 12. 24.", true}, {"december 24.", false}, {"1848", false},    {"1/27", false},
      {"2026-13-45", false},   {"3/4 része", false},    {"1848-49", false}, {"12/24/263", false},
  };
  for (const Case& c : cases) {
    const SetReading reading =
        ReadQuestionSet(WithLine(2, "1,Mikor ?,hat,nyolc,\"" + c.answer + "\",négy,B"), "x");
    ASSERT_TRUE(reading.set) << c.answer;
    ASSERT_EQ(reading.warnings.size(), c.warned ? 1u : 0u) << c.answer;
    if (c.warned) {
      EXPECT_EQ(DescribeFault(reading.warnings[0], Language::Player),
                "E2 (C answer): looks like a date (\"" + c.answer +
                    "\"): a spreadsheet may have changed the text typed. To keep texts as typed, "
                    "write the set out as .xlsx (--export-questions FILE.xlsx) and edit that, or "
                    "format the answer columns as text");
      const auto report = SetReport(reading, Language::Player);
      EXPECT_TRUE(report.front().starts_with("warning: E2 (C answer): looks like a date"));
      EXPECT_EQ(report.back(), "15 questions, every level has some: the set can be played");
    }
  }
}

// A workbook's reader hands the checks a grid: rows numbered as the sheet numbers them, a missing
// cell at a row's end an empty one, cells right of the table passed over.
TEST(QuestionSetChecks, TakeTheGridOfAWorkbook) {
  SetGrid grid{.source = SetGrid::Source::Workbook};
  grid.records.push_back({.row = 1, .cells = {"szint", "kérdés", "A", "B", "C", "D", "helyes"}});
  int row = 3;  // an empty row 2 between the header and the questions
  for (const auto& own : kOwnRows) {
    grid.records.push_back({.row = row++,
                            .cells = {std::to_string(own.level), std::string(own.question),
                                      std::string(own.options[0]), std::string(own.options[1]),
                                      std::string(own.options[2]), std::string(own.options[3]),
                                      std::string(1, own.correct), "jegyzet"}});
  }
  grid.records[1].cells[1] = "Hány lába\nvan a póknak ?";
  const SetReading good = CheckQuestionSet(grid, "own.xlsx");
  ASSERT_TRUE(good.set) << Described(good).front();
  ExpectSameAsOwnRows(*good.set, "workbook");

  grid.records[7].cells.resize(6);  // the letter's cell missing: level 6, sheet row 9
  ExpectFaults("workbook", CheckQuestionSet(grid, "own.xlsx"),
               {"G9 (helyes): the correct letter is \"\""});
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

TEST(QuestionSetReport, ListsEveryFaultAndWhereRoomIsShortCountsTheRest) {
  std::string file = "szint,kérdés,A,B,C,D,helyes\n";
  for (int i = 0; i < 30; ++i)
    file += "1,Kérdés ?,a,b,c,d,X\n";
  const SetReading reading = ReadQuestionSet(file, "x");
  const auto report = SetReport(reading, Language::Player);
  ASSERT_EQ(report.size(), 45u);  // 30 letters and 14 empty levels, then the verdict
  EXPECT_EQ(report[29], "G31 (helyes): the correct letter is \"X\" but can only be A, B, C or D");
  EXPECT_EQ(report[44], "the set cannot be played; faults found: 44");

  // Room for some lines: as many faults as fit, the count of the rest, and the verdict.
  for (const std::size_t room : {2u, 3u, 7u, 45u, 100u}) {
    const auto fitting = FittingSetReport(
        reading, Language::Player,
        [room](const std::vector<std::string>& lines) { return lines.size() <= room; });
    const std::size_t shown = room >= 45 ? 44 : room - 2;
    ASSERT_EQ(fitting.size(), shown + (shown < 44 ? 2 : 1)) << room;
    if (shown < 44) {
      EXPECT_EQ(fitting[shown], "... and " + std::to_string(44 - shown) + " more faults") << room;
    }
    EXPECT_EQ(fitting.back(), "the set cannot be played; faults found: 44") << room;
  }
}

// Faults come before warnings, in the report and in a short one alike.
TEST(QuestionSetReport, ListsFaultsBeforeWarningsAndCountsWhatHasNoRoom) {
  std::string file = "szint;kérdés;A;B;C;D;helyes\n";
  for (int i = 0; i < 3; ++i)
    file += "1;Mikor ?;2026-12-2" + std::to_string(i) + ";b;c;d;X\n";
  const SetReading reading = ReadQuestionSet(file, "x");
  ASSERT_EQ(reading.faults.size(), 17u);  // 3 letters and 14 empty levels
  ASSERT_EQ(reading.warnings.size(), 3u);
  const auto report = SetReport(reading, Language::Player);
  ASSERT_EQ(report.size(), 21u);
  EXPECT_TRUE(report[0].starts_with("G2 (helyes): the correct letter is \"X\"")) << report[0];
  EXPECT_TRUE(report[17].starts_with("warning: C2 (A answer): looks like a date")) << report[17];

  const auto lines_up_to = [](std::size_t room) {
    return [room](const std::vector<std::string>& lines) { return lines.size() <= room; };
  };
  EXPECT_EQ(FittingSetReport(reading, Language::Player, lines_up_to(3)),
            (std::vector<std::string>{"... and 17 more faults", "... and 3 more warnings",
                                      "the set cannot be played; faults found: 17"}));
  const auto all_faults = FittingSetReport(reading, Language::Player, lines_up_to(20));
  ASSERT_EQ(all_faults.size(), 20u);
  EXPECT_TRUE(all_faults[17].starts_with("warning: C2 (A answer)")) << all_faults[17];
  EXPECT_EQ(all_faults[18], "... and 2 more warnings");
}

// The screens speak Hungarian whatever the locale: the catalogue compiled into the program.
TEST(QuestionSetReport, SpeaksHungarianOnScreenWhateverTheLocale) {
  const auto hungarian = [](const std::string& line) {
    const SetReading reading = ReadQuestionSet(WithLine(4, line), "x");
    std::vector<std::string> described;
    for (const SetFault& fault : reading.faults)
      described.push_back(DescribeFault(fault, Language::Hungarian));
    return described;
  };
  EXPECT_EQ(hungarian("3,Mi a víz vegyjele ?,H2O,CO2,O2,NaCl,E"),
            (std::vector<std::string>{
                "G4 (helyes): a helyes válasz betűje „E”, de csak A, B, C vagy D lehet"}));
  EXPECT_EQ(hungarian("3,Mi a víz vegyjele ?,H2O,,O2,NaCl,A"),
            (std::vector<std::string>{"D4 (B válasz): a cella üres"}));
  EXPECT_EQ(hungarian("3,Mi a víz vegyjele ?,H2O,CO2,O2,h2o,A"),
            (std::vector<std::string>{"C4 (A válasz) és F4 (D válasz): a két válasz ugyanaz"}));
  EXPECT_EQ(
      hungarian("3,Mi a víz vegyjele ?,H2O,#HIV!,O2,NaCl,A"),
      (std::vector<std::string>{"D4 (B válasz): a cellában a táblázat hibaértéke áll: #HIV!"}));
  EXPECT_EQ(hungarian("3,Mi a víz vegyjele ?,H2O,CO2,O2,NaCl,A,x"),
            (std::vector<std::string>{"4. sor: 8 cella van benne, de a fejlécben 7"}));
  EXPECT_EQ(DisplayName("/tmp/k\xE9rd\n.csv"), "k?rd?.csv");
}

TEST(QuestionSetReport, NamesColumnsAsASpreadsheetDoes) {
  const std::vector<std::pair<int, std::string>> cases = {{0, "A7"},    {6, "G7"},    {25, "Z7"},
                                                          {26, "AA7"},  {51, "AZ7"},  {52, "BA7"},
                                                          {701, "ZZ7"}, {702, "AAA7"}};
  for (const auto& [column, address] : cases)
    EXPECT_EQ(CellAddress(column, 7), address) << column;
}

// What the game ships can be the start of a set of one's own: written out, it reads back whole.
TEST(QuestionSetWriter, TheBuiltInBankReadsBackAsTheSameQuestions) {
  const QuestionSet bank;
  const std::string written = WriteQuestionSet(bank);
  EXPECT_TRUE(written.starts_with("\xEF\xBB\xBFszint;kérdés;A;B;C;D;helyes\r\n"));
  const SetReading reading = ReadQuestionSet(written, "bank.csv");
  ASSERT_TRUE(reading.set) << Described(reading).front();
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

// The export writes a new file whole, or leaves nothing.
TEST(NewFile, IsWrittenWholeNeverOverAnotherAndNeverLeftHalf) {
  testing::TempDir dir;
  const auto path = dir.path() / "sajat.csv";
  EXPECT_FALSE(WriteNewFile(path, "szint;kérdés\r\n"));
  EXPECT_EQ(dir.Get("sajat.csv"), "szint;kérdés\r\n");
  EXPECT_EQ(WriteNewFile(path, "other"), std::errc::file_exists);
  EXPECT_EQ(dir.Get("sajat.csv"), "szint;kérdés\r\n");
  EXPECT_EQ(WriteNewFile(dir.path() / "gone" / "x.csv", "x"), std::errc::no_such_file_or_directory);

  // A write that fails part-way (here at a file size limit) removes what it wrote.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::error_code error = WriteNewFile(dir.path() / "big.csv", std::string(5000, 'x'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_FALSE(dir.Has("big.csv"));
}

// The part FittingCharacters finds fits, and one more character does not.
TEST(LabelFit, TheFittingStartFitsAndOneMoreCharacterDoesNot) {
  std::mt19937_64 engine(11);
  const std::vector<std::string> words = {
      "árvíztűrő", "tükörfúrógép", "W", "Szentgyörgyvölgyi", "a", "Bálintné", "mi", "ŐŰ", "iiii"};
  for (int round = 0; round < 40; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(engine() % 30);
    for (int w = 0; w < count; ++w)
      text += (w ? " " : "") + words[engine() % words.size()];
    for (const LabelKind kind : {LabelKind::Question, LabelKind::Option}) {
      const std::size_t fits = FittingCharacters(kind, text);
      const std::size_t total = CountCharacters(text);
      ASSERT_LE(fits, total);
      EXPECT_TRUE(FitsLabel(kind, Start(text, fits))) << text;
      EXPECT_EQ(fits == total, FitsLabel(kind, text)) << text;
      if (fits < total) {
        EXPECT_FALSE(FitsLabel(kind, Start(text, fits + 1))) << text;
      }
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
