// Question sets in workbooks: the first sheet checked as a CSV file is, with the same report;
// a file that is no readable workbook gets one clear fault and no set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/question_set_report.h"
#include "questions/question_set.h"
#include "questions/question_set_reader.h"
#include "questions/set_export.h"
#include "support/own_question_set.h"
#include "support/temp_dir.h"
#include "support/workbook_files.h"

namespace tallerion {
namespace {

using testing::CompoundFile;
using testing::Fixture;
using testing::kOwnRows;
using testing::Ods;
using testing::OdsCell;
using testing::Xlsx;

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

std::string Inline(std::string_view text) {
  return "<c t=\"inlineStr\"><is><t>" + Escaped(text) + "</t></is></c>";
}

// The own set's rows as an .xlsx sheet: inline strings, levels as numbers. `cell` may change the
// text of one row's cells (a level, a column index 0..6, the cell's whole XML).
struct Change {
  int level = 0;
  int column = 0;
  std::string xml;
};
std::string OwnSheet(bool header = true, const Change& change = {}) {
  std::string rows;
  if (header) {
    rows += "<row r=\"1\">";
    for (const char* name : {"szint", "kérdés", "A", "B", "C", "D", "helyes"})
      rows += Inline(name);
    rows += "</row>";
  }
  for (const auto& own : kOwnRows) {
    std::vector<std::string> cells{"<c><v>" + std::to_string(own.level) + "</v></c>",
                                   Inline(own.question)};
    for (const auto option : own.options)
      cells.push_back(Inline(option));
    cells.push_back(Inline(std::string(1, own.correct)));
    if (own.level == change.level)
      cells[static_cast<std::size_t>(change.column)] = change.xml;
    rows += "<row r=\"" + std::to_string(own.level + (header ? 1 : 0)) + "\">";
    for (const std::string& cell : cells)
      rows += cell;
    rows += "</row>";
  }
  return rows;
}

// The own set as an .ods sheet, each row repeated twice by the sheet's own repeat, its letter
// cell followed by a repeated empty area.
std::string OwnOdsRepeated() {
  std::string rows = "<table:table-row>";
  for (const char* name : {"szint", "kérdés", "A", "B", "C", "D", "helyes"})
    rows += OdsCell(name);
  rows += "</table:table-row>";
  for (const auto& own : kOwnRows) {
    rows += R"(<table:table-row table:number-rows-repeated="2"><table:table-cell )"
            R"(office:value-type="float" office:value=")" +
            std::to_string(own.level) + R"("><text:p>)" + std::to_string(own.level) +
            ",00</text:p></table:table-cell>" + OdsCell(Escaped(own.question));
    for (const auto option : own.options)
      rows += OdsCell(Escaped(option));
    rows += OdsCell(std::string(1, own.correct)) +
            R"(<table:table-cell table:number-columns-repeated="1017"/></table:table-row>)";
  }
  return rows + R"(<table:table-row table:number-rows-repeated="1048540">)"
                R"(<table:table-cell table:number-columns-repeated="1024"/></table:table-row>)";
}

std::vector<std::string> Described(const std::vector<SetFault>& faults) {
  std::vector<std::string> lines;
  for (const SetFault& fault : faults)
    lines.push_back(DescribeFault(fault, Language::Player));
  return lines;
}

void ExpectOwnSet(const QuestionSet& set, int per_level) {
  ASSERT_EQ(set.Count(), 15 * per_level);
  for (const auto& own : kOwnRows) {
    ASSERT_EQ(set.SlotCount(own.level), per_level);
    const QuestionSlot& slot = set.Slot(own.level, kFirstSlot);
    EXPECT_EQ(slot.question, own.level == 1 ? "Hány lába van a póknak ?" : own.question);
    EXPECT_EQ(slot.options, own.options);
    EXPECT_EQ(slot.correct, std::string(1, own.correct));
  }
}

TEST(WorkbookSet, ReadsTheSameSetFromEveryWorkbook) {
  const std::string date_style = R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs>)";
  struct Case {
    const char* what;
    std::string bytes;
    int per_level;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"xlsx saved by LibreOffice (shared strings, numbers as levels)", Fixture("own.xlsx"), 1, {}},
      {"ods saved by LibreOffice", Fixture("own.ods"), 1, {}},
      {"xlsx with inline strings", Xlsx(OwnSheet()), 1, {}},
      {"ods with repeated rows and cells", Ods(OwnOdsRepeated()), 2, {}},
      {"xlsx whose answer is a date a spreadsheet made",
       Xlsx(OwnSheet(true, {.level = 14, .column = 4, .xml = R"(<c s="1"><v>46380</v></c>)"}), {},
            {}, date_style),
       1,
       {"E15 (C answer): looks like a date (\"2026-12-24\")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SetReading reading = ReadQuestionSet(c.bytes, "own.xlsx");
    ASSERT_TRUE(reading.set) << ::testing::PrintToString(Described(reading.faults));
    if (c.warnings.empty()) {
      ExpectOwnSet(*reading.set, c.per_level);
    }
    const auto warnings = Described(reading.warnings);
    ASSERT_EQ(warnings.size(), c.warnings.size()) << ::testing::PrintToString(warnings);
    for (std::size_t i = 0; i < warnings.size(); ++i)
      EXPECT_TRUE(warnings[i].starts_with(c.warnings[i])) << warnings[i];
  }
}

TEST(WorkbookSet, ReportsFaultsAsForCsvOrOneLineForTheFile) {
  std::string bomb = R"(<row><c t="inlineStr"><is><t>)";
  bomb.append((16 << 20) + 1, 'x');
  bomb += "</t></is></c></row>";
  std::string header_only = "<table:table-row>";
  for (const char* name : {"szint", "kérdés", "A", "B", "C", "D", "helyes"})
    header_only += OdsCell(name);
  header_only +=
      "</table:table-row>"
      R"(<table:table-row table:number-rows-repeated="1048575">)"
      R"(<table:table-cell table:number-columns-repeated="7"/></table:table-row>)";
  const std::string saved = Fixture("own.xlsx");
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"an error value in a cell",
       Xlsx(OwnSheet(true, {.level = 4, .column = 2, .xml = R"(<c t="e"><v>#REF!</v></c>)"})),
       {"C5 (A answer): the cell holds a spreadsheet error value: #REF!"}},
      {"a level that is no whole number",
       Xlsx(OwnSheet(true, {.level = 9, .column = 0, .xml = "<c><v>9.5</v></c>"})),
       {"A10 (szint): the level is \"9.5\"", "level 9 has no question"}},
      {"saved with a password",
       CompoundFile("EncryptedPackage"),
       {"the workbook is saved with a password; save it without one as .xlsx, .ods or CSV"}},
      {"an old .xls",
       CompoundFile("Workbook"),
       {"the workbook is in the old .xls format; save it as .xlsx, .ods or CSV"}},
      {"cut short",
       saved.substr(0, saved.size() * 2 / 3),
       {"the workbook is damaged or cut short"}},
      {"a zip bomb", Xlsx(bomb), {"a part of the workbook unpacks to more than 16 MiB"}},
      {"entities",
       Xlsx(OwnSheet(), {}, "<!DOCTYPE w [<!ENTITY a \"aaaa\">]>"),
       {"the workbook's XML declares a document type or entities"}},
      {"a header and a million empty rows",
       Ods(header_only),
       {"the file has a header row but no questions"}},
      {"neither a workbook nor text",
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       {"the file is neither text nor a workbook"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SetReading reading = ReadQuestionSet(c.bytes, "own.xlsx");
    EXPECT_FALSE(reading.set);
    const auto faults = Described(reading.faults);
    ASSERT_EQ(faults.size(), c.faults.size()) << ::testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i)
      EXPECT_TRUE(faults[i].starts_with(c.faults[i])) << faults[i];
  }
}

// A sheet without its header row gets the report a CSV file without one gets.
TEST(WorkbookSet, WithoutAHeaderRowReportsAsCsvDoes) {
  std::string csv = testing::OwnSetFile(';', "\r\n");
  csv.erase(0, csv.find('\n') + 1);
  const auto from_csv = Described(ReadQuestionSet(csv, "own.csv").faults);
  ASSERT_FALSE(from_csv.empty());
  const SetReading workbook = ReadQuestionSet(Xlsx(OwnSheet(false)), "own.xlsx");
  EXPECT_FALSE(workbook.set);
  EXPECT_EQ(Described(workbook.faults), from_csv);
}

// A workbook is told by what it holds: renamed .csv, it is still read as a workbook; and the
// game's own .xlsx export reads back as the same questions.
TEST(WorkbookSet, ARenamedWorkbookAndTheExportReadBack) {
  const testing::TempDir dir;
  const QuestionSet bank;
  ASSERT_FALSE(ExportQuestionSet(bank, dir.path() / "sajat.xlsx"));
  std::filesystem::rename(dir.path() / "sajat.xlsx", dir.path() / "sajat.csv");
  const SetReading reading = ReadQuestionSetFile(dir.path() / "sajat.csv");
  ASSERT_TRUE(reading.set) << ::testing::PrintToString(Described(reading.faults));
  EXPECT_TRUE(reading.warnings.empty());
  EXPECT_EQ(reading.set->Name(), "sajat.csv");
  ASSERT_EQ(reading.set->Count(), bank.Count());
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int slot = kFirstSlot; slot <= bank.LastSlot(level); ++slot) {
      EXPECT_EQ(reading.set->Slot(level, slot).question, bank.Slot(level, slot).question);
      EXPECT_EQ(reading.set->Slot(level, slot).options, bank.Slot(level, slot).options);
      EXPECT_EQ(reading.set->Slot(level, slot).correct, bank.Slot(level, slot).correct);
    }
  }
}

}  // namespace
}  // namespace tallerion

namespace tallerion {
namespace {

// A workbook's file may be larger than a text file's 1 MiB, up to 16 MiB: it holds more than
// the sheet. Past that it is refused unread.
TEST(WorkbookSet, AWorkbookFileMayHold16MiB) {
  const testing::TempDir dir;
  const std::string zip_start = "PK\x03\x04";
  dir.Put("two.xlsx", zip_start + std::string(2 << 20, '\0'));
  dir.Put("seventeen.xlsx", zip_start + std::string(17 << 20, '\0'));
  const auto first_fault = [&](const char* name) {
    const SetReading reading = ReadQuestionSetFile(dir.path() / name);
    return reading.faults.empty() ? std::string()
                                  : DescribeFault(reading.faults.front(), Language::Player);
  };
  EXPECT_TRUE(first_fault("two.xlsx").starts_with("the workbook is damaged"));
  EXPECT_EQ(first_fault("seventeen.xlsx"),
            "the file is 17825796 bytes, but a question set may be at most 16 MiB (16777216 "
            "bytes)");
}

}  // namespace
}  // namespace tallerion
