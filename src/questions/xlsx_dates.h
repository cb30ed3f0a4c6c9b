#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "questions/workbook_xml.h"

namespace tallerion {

// How a cell style shows a number: a spreadsheet keeps a date as a day count and shows it by its
// style alone.
enum class NumberLook { Number, Date, Time, DateTime };

// The look of each cell style (cellXfs, by the index a cell's s attribute names) from an .xlsx
// workbook's styles part.
class XlsxStylesReader : public XmlReader {
 public:
  void Start(std::string_view name, const XmlAttributes& attributes) override;
  void End(std::string_view name) override;
  void Text(std::string_view /*text*/) override {}

  NumberLook LookOf(std::size_t style) const;

 private:
  std::vector<std::pair<int, std::string>> custom_;  // numFmtId, formatCode
  std::vector<int> formats_;                         // numFmtId of each cell style
  bool in_cell_styles_ = false;
};

// The look of a number format code ("yyyy-mm-dd", "h:mm", "0.00").
NumberLook LookOfFormat(std::string_view code);

// A day count shown in ISO form ("2026-12-24", "13:30:00", "2026-12-24 13:30:00"), counted from
// 1900 as Excel counts (its 29 February 1900 included) or from 1904; the number itself when it
// is out of any calendar's range.
std::string SerialAsDate(double serial, NumberLook look, bool from_1904);

}  // namespace tallerion
