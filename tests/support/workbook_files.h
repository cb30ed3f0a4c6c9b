#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/zip_maker.h"

namespace tallerion::testing {

// A workbook saved by a spreadsheet, from tests/unit/workbooks.
inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TALLERION_SOURCE_DIR) + "/tests/unit/workbooks/" + name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An .xlsx workbook with the least parts a reader needs; its first sheet (in tab order, not in
// part order) holds `sheet_data`, and the second sheet something else. `styles`, when given, is
// the styles part's content.
inline std::string Xlsx(const std::string& sheet_data, const std::string& shared_strings = {},
                        const std::string& prolog = {}, const std::string& styles = {}) {
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::vector<std::pair<std::string, std::string>> parts{
      {"[Content_Types].xml",
       R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
      {"_rels/.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rId1" Type=")" +
           rel + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {"xl/workbook.xml", "<x:workbook xmlns:x=\"" + main + "\" xmlns:r=\"" + rel +
                              "\"><x:sheets><x:sheet name=\"Első\" r:id=\"rId7\"/>"
                              "<x:sheet name=\"Második\" r:id=\"rId2\"/></x:sheets></x:workbook>"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rId2" Type=")" +
           rel + R"(/worksheet" Target="worksheets/sheet1.xml"/>)" +
           R"(<Relationship Id="rId7" Type=")" + rel +
           R"(/worksheet" Target="/xl/worksheets/../worksheets/sheet2.xml"/>)" +
           R"(<Relationship Id="rId3" Type=")" + rel +
           R"(/sharedStrings" Target="sharedStrings.xml"/>)" +
           (styles.empty()
                ? std::string()
                : R"(<Relationship Id="rId4" Type=")" + rel + R"(/styles" Target="styles.xml"/>)") +
           "</Relationships>"},
      {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + main +
                                       "\"><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>"
                                       "második lap</t></is></c></row></sheetData></worksheet>"},
      {"xl/worksheets/sheet2.xml", prolog + "<worksheet xmlns=\"" + main + "\"><sheetData>" +
                                       sheet_data + "</sheetData></worksheet>"},
      {"xl/sharedStrings.xml", "<sst xmlns=\"" + main + "\">" + shared_strings + "</sst>"}};
  if (!styles.empty())
    parts.emplace_back("xl/styles.xml",
                       "<styleSheet xmlns=\"" + main + "\">" + styles + "</styleSheet>");
  return MakeZip(parts);
}

inline std::string Ods(const std::string& table_rows) {
  return MakeZip(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
       {"content.xml",
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
        R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
        R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body>)"
        R"(<office:spreadsheet><table:table table:name="Első">)" +
            table_rows +
            R"(</table:table><table:table table:name="Második"><table:table-row>)"
            R"(<table:table-cell><text:p>második lap</text:p></table:table-cell>)"
            R"(</table:table-row></table:table></office:spreadsheet></office:body>)"
            R"(</office:document-content>)"}});
}

inline std::string OdsCell(const std::string& text, int repeated = 1) {
  return R"(<table:table-cell table:number-columns-repeated=")" + std::to_string(repeated) +
         R"(" office:value-type="string"><text:p>)" + text + "</text:p></table:table-cell>";
}

// A compound file's directory as Office writes it: the stream names in UTF-16LE.
inline std::string CompoundFile(std::string_view stream) {
  std::string bytes = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  bytes.resize(512, '\0');
  for (const char c : stream) {
    bytes += c;
    bytes += '\0';
  }
  bytes.resize(1536, '\0');
  return bytes;
}

}  // namespace tallerion::testing
