// The workbook readers: the first sheet of .xlsx and .ods files as a grid of rows, the one clear
// problem of a file that is not such a workbook, and the .xlsx export read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/new_file.h"
#include "questions/question_set.h"
#include "questions/workbook_archive.h"
#include "questions/workbook_reader.h"
#include "questions/xlsx_dates.h"
#include "questions/xlsx_reader.h"
#include "questions/xlsx_writer.h"
#include "support/temp_dir.h"
#include "support/workbook_files.h"
#include "support/zip_maker.h"

namespace tallerion {
namespace {

using testing::CompoundFile;
using testing::MakeZip;
using testing::Ods;
using testing::OdsCell;
using testing::TempDir;
using testing::Xlsx;
using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

using testing::Fixture;

Rows RowsOf(const SheetGrid& grid) {
  Rows rows;
  for (const SheetRow& row : grid.rows)
    rows.emplace_back(row.row, row.cells);
  return rows;
}

// What LibreOffice saved from tests/unit/workbooks/cells.fods, as .xlsx and as .ods: both read as
// the same grid. Row 2's level shows as "5,00"; row 3 holds formulas, two of them errors; rows 4
// and 5 come from one repeated row with a repeated cell; rows 6 to 8 are empty; the sheet goes on
// empty to its end, and a second sheet follows.
TEST(WorkbookReader, SavedBySpreadsheetReadAsTheSameGrid) {
  const Rows expected{
      {1, {"szint", "kérdés", "A", "B", "C", "D", "helyes"}},
      {2, {"5", "Mikor   van szenteste ?", "december 24.", "1/27", "március 15.", "0.5", "A"}},
      {3, {"5", "Hány lába van a póknak ?", "#DIV/0!", "#NAME?", "#N/A", "négy", "B"}},
      {4, {"15", "ugyanaz", "ugyanaz", "ugyanaz", "ugyanaz", "ugyanaz", "D"}},
      {5, {"15", "ugyanaz", "ugyanaz", "ugyanaz", "ugyanaz", "ugyanaz", "D"}},
      {9, {"", "", "", "a D  oszlopban"}}};
  for (const std::string name : {"cells.xlsx", "cells.ods"}) {
    SCOPED_TRACE(name);
    const SheetGrid grid = ReadWorkbook(Fixture(name));
    EXPECT_EQ(grid.problem, std::nullopt);
    EXPECT_EQ(RowsOf(grid), expected);
  }
}

// A date or a time typed into a cell that is not formatted as text is kept as a day count that
// only its style shows as a date; it is read as the date, so the checks can tell what happened.
TEST(WorkbookReader, ReadsDatesAsDatesNotAsDayCounts) {
  const SheetGrid grid = ReadWorkbook(Fixture("dates.xlsx"));  // saved by LibreOffice
  EXPECT_EQ(grid.problem, std::nullopt);
  EXPECT_EQ(RowsOf(grid), (Rows{{1, {"2026-12-24", "13:30:00", "46380"}}}));

  const std::pair<const char*, NumberLook> formats[] = {{"General", NumberLook::Number},
                                                        {"0.00E+00", NumberLook::Number},
                                                        {"#,##0 \"Ft\"", NumberLook::Number},
                                                        {"[Red]0.00", NumberLook::Number},
                                                        {"yyyy-mm-dd", NumberLook::Date},
                                                        {"mmmm\\ d\\.", NumberLook::Date},
                                                        {"[$-40E]yyyy. mmmm d.", NumberLook::Date},
                                                        {"hh:mm", NumberLook::Time},
                                                        {"[h]:mm:ss", NumberLook::Time},
                                                        {"yyyy-mm-dd hh:mm", NumberLook::DateTime}};
  for (const auto& [code, look] : formats)
    EXPECT_EQ(LookOfFormat(code), look) << code;

  EXPECT_EQ(SerialAsDate(1, NumberLook::Date, false), "1900-01-01");
  EXPECT_EQ(SerialAsDate(61, NumberLook::Date, false), "1900-03-01");
  EXPECT_EQ(SerialAsDate(46380.75, NumberLook::DateTime, false), "2026-12-24 18:00:00");
  EXPECT_EQ(SerialAsDate(44918, NumberLook::Date, true), "2026-12-24");
}

TEST(WorkbookReader, ReadsCellsOfEveryKind) {
  struct Case {
    const char* what;
    std::string bytes;
    Rows rows;
  };
  const Case cases[] = {
      {"xlsx shared strings, rich runs joined, phonetic guides left out",
       Xlsx(R"(<row r="2"><c r="B2" t="s"><v>1</v></c><c r="D2" t="s"><v>0</v></c></row>)",
            "<si><t>első</t></si><si><r><t>fél</t></r><r><t>kövér</t></r>"
            "<rPh><t>x</t></rPh></si>"),
       {{2, {"", "félkövér", "", "első"}}}},
      {"xlsx inline strings, escapes, cells and rows without references",
       Xlsx(R"(<row><c t="inlineStr"><is><t>a_x000D_</t></is></c>)"
            R"(<c t="inlineStr"><is><r><t>b</t></r><r><t xml:space="preserve"> c</t></r></is></c>)"
            R"(</row><row><c t="inlineStr"><is><t>sor 2</t></is></c></row>)"),
       {{1, {"a", "b c"}}, {2, {"sor 2"}}}},
      {"xlsx numbers as General shows them, formulas by their cached values",
       Xlsx(R"(<row r="3"><c r="A3"><v>5</v></c><c r="B3" t="n"><v>5.0</v></c>)"
            R"(<c r="C3"><v>1.5E-3</v></c><c r="D3"><v>0.30000000000000004</v></c>)"
            R"(<c r="E3" t="str"><f>A3&amp;"x"</f><v>5x</v></c><c r="F3" t="e"><v>#REF!</v></c>)"
            R"(<c r="G3" t="b"><v>1</v></c></row>)"),
       {{3, {"5", "5", "0.0015", "0.3", "5x", "#REF!", "TRUE"}}}},
      {"xlsx empty cells and a row of them passed over",
       Xlsx(
           R"(<row r="1"><c r="A1" s="1"/><c r="B1" t="s"/></row><row r="4"><c r="C4"><v>1</v></c></row>)"),
       {{4, {"", "", "1"}}}},
      {"ods repeated cells and rows; an empty area repeated to the sheet's end",
       Ods("<table:table-row>" + OdsCell("a") + OdsCell("b", 3) +
           R"(<table:table-cell table:number-columns-repeated="16000"/>)" + OdsCell("c") +
           "</table:table-row>" + R"(<table:table-row table:number-rows-repeated="2">)" +
           OdsCell("d") + "</table:table-row>" +
           R"(<table:table-row table:number-rows-repeated="1048572"><table:table-cell )"
           R"(table:number-columns-repeated="1024"/></table:table-row>)"),
       {{1,
         [] {
           std::vector<std::string> cells{"a", "b", "b", "b"};
           cells.resize(16004);
           cells.push_back("c");
           return cells;
         }()},
        {2, {"d"}},
        {3, {"d"}}}},
      {"ods paragraphs, spaces, spans and notes",
       Ods(R"(<table:table-row table:number-rows-repeated="4"/><table:table-row>)"
           R"(<table:table-cell><text:p>a<text:s text:c="3"/>b</text:p><text:p>)"
           R"(<text:span>c</text:span></text:p><office:annotation><text:p>jegyzet</text:p>)"
           R"(</office:annotation></table:table-cell></table:table-row>)"),
       {{5, {"a   b c"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SheetGrid grid = ReadWorkbook(c.bytes);
    EXPECT_EQ(grid.problem, std::nullopt);
    EXPECT_EQ(RowsOf(grid), c.rows);
  }
}

std::string Laughs() {
  std::string doctype = R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY l0 "ha">)";
  for (int i = 1; i < 10; ++i) {
    doctype += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j)
      doctype += "&l" + std::to_string(i - 1) + ";";
    doctype += "\">";
  }
  return doctype + "]>";
}

TEST(WorkbookReader, RefusesWhatIsNoWorkbookWithOneProblem) {
  struct Case {
    const char* what;
    std::string bytes;
    WorkbookProblem problem;
  };
  const std::string saved = Fixture("cells.xlsx");
  std::string million_rows;
  for (int row = 0; row < 1000000; ++row)
    million_rows += "<row/>";
  const Case cases[] = {
      {"cut short", saved.substr(0, saved.size() / 2), WorkbookProblem::Damaged},
      {"its last byte missing", saved.substr(0, saved.size() - 1), WorkbookProblem::Damaged},
      {"a part that does not parse", Xlsx("<row><c>"), WorkbookProblem::Damaged},
      {"a shared string that is not there", Xlsx(R"(<row><c t="s"><v>7</v></c></row>)"),
       WorkbookProblem::Damaged},
      {"a part unpacking past 16 MiB",
       Xlsx(R"(<row><c t="inlineStr"><is><t>)" + std::string((16 << 20) + 1, 'x') +
            "</t></is></c></row>"),
       WorkbookProblem::PartTooLarge},
      {"entities expanding",
       Xlsx("<row><c t=\"inlineStr\"><is><t>&l9;</t></is></c></row>", {}, Laughs()),
       WorkbookProblem::Declarations},
      {"a document type alone", Xlsx("", {}, "<!DOCTYPE worksheet>"),
       WorkbookProblem::Declarations},
      {"a row of text repeated a million times",
       Ods(R"(<table:table-row table:number-rows-repeated="1000000">)" + OdsCell("x", 7) +
           "</table:table-row>"),
       WorkbookProblem::SheetTooLarge},
      {"a long shared string taken by many cells",
       Xlsx(
           [] {
             std::string rows;
             for (int i = 0; i < 20; ++i)
               rows += R"(<row><c t="s"><v>0</v></c><c t="s"><v>0</v></c></row>)";
             return rows;
           }(),
           "<si><t>" + std::string(1 << 20, 'y') + "</t></si>"),
       WorkbookProblem::SheetTooLarge},
      {"saved with a password by Excel", CompoundFile("EncryptedPackage"),
       WorkbookProblem::Encrypted},
      {"saved with a password by Calc",
       MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml", "\x93\x11\x02"},
                {"META-INF/manifest.xml", "<manifest:encryption-data/>"}}),
       WorkbookProblem::Encrypted},
      {"an old .xls", CompoundFile("Workbook"), WorkbookProblem::OldBinary},
      {"a zip archive of something else", MakeZip({{"notes.txt", "szint;kérdés"}}),
       WorkbookProblem::NotAWorkbook},
      {"a text document",
       MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<a/>"}}),
       WorkbookProblem::NotAWorkbook},
      {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), WorkbookProblem::NotText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SheetGrid grid = ReadWorkbook(c.bytes);
    EXPECT_EQ(grid.problem, c.problem);
    EXPECT_TRUE(grid.rows.empty());
  }
  // A million empty rows are passed over, and the row after them keeps its number.
  const SheetGrid grid =
      ReadWorkbook(Xlsx(million_rows + R"(<row><c t="inlineStr"><is><t>vége</t></is></c></row>)"));
  EXPECT_EQ(grid.problem, std::nullopt);
  EXPECT_EQ(RowsOf(grid), (Rows{{1000001, {"vége"}}}));
}

TEST(WorkbookReader, TellsWorkbooksAndBinariesByContent) {
  EXPECT_TRUE(LooksLikeWorkbook(Fixture("cells.xlsx")));
  EXPECT_TRUE(LooksLikeWorkbook(Fixture("cells.ods")));
  EXPECT_TRUE(LooksLikeWorkbook(CompoundFile("Workbook")));
  EXPECT_FALSE(LooksLikeWorkbook("szint;kérdés;A;B;C;D;helyes\r\n"));
  EXPECT_FALSE(LooksLikeWorkbook("PK;kérdés"));
  EXPECT_TRUE(LooksBinary(std::string("ab\0c", 4)));
  EXPECT_FALSE(LooksBinary("szint,kérdés"));
}

TEST(SpreadsheetNumber, WritesNumbersAsGeneralShowsThem) {
  const std::pair<const char*, const char*> cases[] = {{"5", "5"},
                                                       {"5.0", "5"},
                                                       {"-12", "-12"},
                                                       {"1E+2", "100"},
                                                       {"1.5E-3", "0.0015"},
                                                       {"0.1", "0.1"},
                                                       {"2.25", "2.25"},
                                                       {"1e20", "1e+20"},
                                                       {"0.30000000000000004", "0.3"},
                                                       {"abc", "abc"},
                                                       {"", ""},
                                                       {"nan", "nan"}};
  for (const auto& [value, shown] : cases)
    EXPECT_EQ(SpreadsheetNumber(value), shown) << value;
}

std::string PartOf(const std::string& workbook, const std::string& name) {
  auto archive = WorkbookArchive::Open(workbook);
  auto part = std::get<WorkbookArchive>(archive).Read(name);
  return std::get<std::string>(part);
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(XlsxWriter, WritesTextCellsWithChecksThatReadBack) {
  const TempDir dir;
  std::vector<QuestionRow> rows = QuestionRows(QuestionSet());
  rows.push_back({"7", "Mikor van szenteste ?", "december 24.", "1/27", "2026-03-15", "0.50", "A"});
  ASSERT_EQ(WriteQuestionWorkbook(dir.path() / "set.xlsx", rows, {.question = 90, .option = 33}),
            std::nullopt);
  const std::string workbook = dir.Get("set.xlsx");

  const SheetGrid grid = ReadWorkbook(workbook);
  ASSERT_EQ(grid.problem, std::nullopt);
  ASSERT_EQ(grid.rows.size(), rows.size() + 1);
  EXPECT_EQ(grid.rows[0].cells,
            (std::vector<std::string>{"szint", "kérdés", "A", "B", "C", "D", "helyes"}));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(grid.rows[r + 1].row, static_cast<int>(r) + 2);
    EXPECT_EQ(grid.rows[r + 1].cells, std::vector<std::string>(rows[r].begin(), rows[r].end()));
  }

  // Every cell is a text cell; every column is formatted as text; the checks and the frozen
  // header are there.
  const std::string sheet = PartOf(workbook, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(Count(sheet, "<c "), (rows.size() + 1) * 7);
  EXPECT_EQ(Count(sheet, "<c "), Count(sheet, "t=\"s\""));
  EXPECT_NE(PartOf(workbook, "xl/styles.xml").find("formatCode=\"@\""), std::string::npos);
  EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos);
  EXPECT_NE(sheet.find("<formula1>\"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\"</formula1>"),
            std::string::npos);
  EXPECT_NE(sheet.find("<formula1>\"A,B,C,D\"</formula1>"), std::string::npos);
  EXPECT_EQ(Count(sheet, "type=\"textLength\" operator=\"lessThanOrEqual\""), 5U);
  EXPECT_EQ(Count(sheet, "<formula1>33</formula1>"), 4U);
  EXPECT_EQ(Count(sheet, "<formula1>90</formula1>"), 1U);
  EXPECT_EQ(Count(sheet, "<col "), 7U);
}

TEST(CreateNewFile, NeverWritesOverAFileAndLeavesNothingOnFailure) {
  const TempDir dir;
  const auto path = dir.path() / "set.xlsx";
  const auto write = [](const char* text) {
    return [text](const std::filesystem::path& temporary) {
      std::ofstream(temporary, std::ios::binary) << text;
      return std::error_code();
    };
  };
  EXPECT_FALSE(CreateNewFile(path, write("first")));
  EXPECT_EQ(dir.Get("set.xlsx"), "first");
  EXPECT_EQ(CreateNewFile(path, write("second")), std::errc::file_exists);
  EXPECT_EQ(dir.Get("set.xlsx"), "first");

  const auto failing = [](const std::filesystem::path& temporary) {
    std::ofstream(temporary, std::ios::binary) << "half";
    return std::make_error_code(std::errc::no_space_on_device);
  };
  EXPECT_EQ(CreateNewFile(dir.path() / "other.xlsx", failing), std::errc::no_space_on_device);
  EXPECT_EQ(CreateNewFile(dir.path() / "missing" / "x.xlsx", write("x")),
            std::errc::no_such_file_or_directory);
  // Only the first file is left: no temporary file, no half-written one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace tallerion

namespace tallerion {
namespace {

// Where LibreOffice is installed, on PATH.
std::optional<std::filesystem::path> FindSoffice() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/bin";
  while (!folders.empty()) {
    const std::size_t colon = std::min(folders.find(':'), folders.size());
    const std::filesystem::path candidate =
        std::filesystem::path(folders.substr(0, colon)) / "soffice";
    if (access(candidate.c_str(), X_OK) == 0)
      return candidate;
    folders.remove_prefix(std::min(colon + 1, folders.size()));
  }
  return std::nullopt;
}

// The exported workbook opened and saved again by LibreOffice, as .ods and then as .xlsx once
// more: the texts that a spreadsheet likes to take for dates or numbers stay as typed. LibreOffice
// runs with its profile and home in the build folder, so nothing is left outside it.
TEST(XlsxWriter, SurvivesLibreOffice) {
  const auto soffice = FindSoffice();
  if (!soffice)
    GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  const std::filesystem::path home = std::filesystem::path(TALLERION_TEST_WORK_DIR) / "soffice";
  std::filesystem::create_directories(home);
  const TempDir dir;
  std::vector<QuestionRow> rows{
      {"1", "Mikor van szenteste ?", "december 24.", "1/27", "március 15.", "0.50", "A"},
      {"15", "Melyik szám a legkisebb ?", "1e3", "007", "1,5", "2026-12-24", "B"}};
  ASSERT_EQ(WriteQuestionWorkbook(dir.path() / "set.xlsx", rows, {.question = 90, .option = 33}),
            std::nullopt);
  const auto convert = [&](const std::string& from, const std::string& format,
                           const std::string& folder) {
    std::filesystem::create_directories(dir.path() / folder);
    const std::string command = "HOME='" + home.string() + "' timeout 300 '" + soffice->string() +
                                "' -env:UserInstallation=file://" + (home / "profile").string() +
                                " --headless --convert-to " + format + " --outdir '" +
                                (dir.path() / folder).string() + "' '" +
                                (dir.path() / from).string() + "' >/dev/null 2>&1";
    return std::system(command.c_str());
  };
  ASSERT_EQ(convert("set.xlsx", "ods", "ods"), 0);
  ASSERT_EQ(convert("ods/set.ods", "xlsx", "xlsx"), 0);
  for (const std::string name : {"ods/set.ods", "xlsx/set.xlsx"}) {
    SCOPED_TRACE(name);
    const SheetGrid grid = ReadWorkbook(dir.Get(name));
    ASSERT_EQ(grid.problem, std::nullopt);
    ASSERT_EQ(grid.rows.size(), 3U);
    EXPECT_EQ(grid.rows[1].cells, std::vector<std::string>(rows[0].begin(), rows[0].end()));
    EXPECT_EQ(grid.rows[2].cells, std::vector<std::string>(rows[1].begin(), rows[1].end()));
  }
}

}  // namespace
}  // namespace tallerion
