// libFuzzer target for the workbook readers. The first byte picks what the rest is: a whole file
// (any bytes a player may drop), or one part of an otherwise sound workbook, so that mutations
// reach the XML readers instead of failing the archive's checksums. Every input gives a grid or
// one problem, never both, within the grid's bounds; never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "questions/workbook_reader.h"
#include "support/zip_maker.h"

namespace {

constexpr std::string_view kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelations =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string Xlsx(const std::string& sheet, const std::string& shared) {
  const std::string rel(kRelations);
  return tallerion::testing::MakeZip(
      {{"[Content_Types].xml", "<Types/>"},
       {"_rels/.rels", "<Relationships><Relationship Id=\"r\" Type=\"" + rel +
                           "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
       {"xl/workbook.xml",
        "<workbook xmlns:r=\"" + rel + "\"><sheets><sheet r:id=\"s\"/></sheets></workbook>"},
       {"xl/_rels/workbook.xml.rels",
        "<Relationships><Relationship Id=\"s\" Type=\"" + rel +
            "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"t\" Type=\"" + rel +
            "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
       {"xl/worksheets/sheet1.xml", sheet},
       {"xl/sharedStrings.xml", shared}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallerion;
  if (size == 0)
    return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string sound_sheet =
      std::string("<worksheet xmlns=\"") + std::string(kMain) +
      "\"><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>"
      "</sheetData></worksheet>";
  const std::string sound_strings = std::string("<sst xmlns=\"") + std::string(kMain) +
                                    "\"><si><t>a</t></si><si><t>b</t></si></sst>";
  std::string file;
  switch (data[0] % 4) {
    case 0:
      file = rest;
      break;
    case 1:
      file = Xlsx(rest, sound_strings);
      break;
    case 2:
      file = Xlsx(sound_sheet, rest);
      break;
    default:
      file = testing::MakeZip(
          {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", rest}});
      break;
  }
  const SheetGrid grid = ReadWorkbook(file);
  if (grid.problem && !grid.rows.empty())
    __builtin_trap();
  std::size_t cells = 0;
  int last_row = 0;
  for (const SheetRow& row : grid.rows) {
    cells += row.cells.size();
    if (row.row < 1 || row.row > kMaxSheetRow || row.cells.empty() || row.cells.back().empty())
      __builtin_trap();
    last_row = row.row;
  }
  (void)last_row;
  if (cells > kMaxSheetCells)
    __builtin_trap();
  return 0;
}
