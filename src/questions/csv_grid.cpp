#include "questions/csv_grid.h"

#include <string>
#include <utility>
#include <variant>

#include "questions/csv_rows.h"
#include "questions/question_set_checks.h"
#include "questions/utf8_text.h"
#include "questions/windows_1250.h"

namespace tallerion {

namespace {

using Kind = SetFault::Kind;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A fault at the cell that holds the byte at this offset of text that is valid UTF-8 before it,
// with the header's name of its column where the header lies before it whole.
SetFault FaultAtByte(Kind kind, std::string_view text, std::size_t offset,
                     std::vector<std::string> values) {
  const char separator = FindSeparator(text);
  const CsvPlace place = PlaceOf(text, offset, separator == 0 ? ';' : separator);
  SetFault fault{.kind = kind, .row = place.row, .values = std::move(values)};
  fault.cell = SetFault::Cell{.column = place.field};
  const CsvRows before = ParseCsv(text.substr(0, offset), separator == 0 ? ';' : separator);
  if (!before.rows.empty() && before.rows.front().row < place.row &&
      static_cast<std::size_t>(place.field) < before.rows.front().fields.size())
    fault.cell->header =
        CellText(before.rows.front().fields[static_cast<std::size_t>(place.field)]);
  return fault;
}

// The file's text as UTF-8, or the fault that keeps it from being read.
std::variant<std::string, SetFault> Decode(std::string_view bytes, bool& windows_1250) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return SetFault{.kind = Kind::Utf16};
  // No spreadsheet writes a zero byte into text: this is a binary file of some other kind.
  if (bytes.find('\0') != std::string_view::npos)
    return SetFault{.kind = Kind::NotText};
  const auto bad = FindInvalidUtf8(bytes);
  // A byte-order mark is itself UTF-8, so a file that has one is never read as Windows-1250.
  const bool holds_utf8 = HoldsMultiByteUtf8(bytes);
  if (bytes.starts_with(kUtf8Mark))
    bytes.remove_prefix(kUtf8Mark.size());
  if (!bad)
    return std::string(bytes);
  if (holds_utf8) {
    // UTF-8 with a stray byte: read as Windows-1250, its UTF-8 letters would turn into pairs of
    // wrong ones, so the set would be played garbled.
    const std::size_t at = *FindInvalidUtf8(bytes);
    return FaultAtByte(Kind::NotUtf8, bytes, at, {HexByte(static_cast<unsigned char>(bytes[at]))});
  }
  auto converted = Windows1250ToUtf8(bytes);
  if (const auto* offset = std::get_if<std::size_t>(&converted)) {
    // The text before the byte is Windows-1250, and its header names are read so.
    const std::string before = std::get<std::string>(Windows1250ToUtf8(bytes.substr(0, *offset)));
    return FaultAtByte(Kind::UnreadableText, before + std::string(bytes.substr(*offset)),
                       before.size(), {});
  }
  windows_1250 = true;
  return std::get<std::string>(std::move(converted));
}

}  // namespace

SetGrid ReadCsvGrid(std::string_view bytes) {
  SetGrid grid;
  if (bytes.size() > kMaxSetFileBytes) {
    grid.faults.push_back(
        {.kind = Kind::TooLarge,
         .values = {std::to_string(bytes.size()), std::to_string(kMaxSetFileBytes >> 20),
                    std::to_string(kMaxSetFileBytes)}});
    return grid;
  }
  auto text = Decode(bytes, grid.windows_1250);
  if (auto* fault = std::get_if<SetFault>(&text)) {
    grid.faults.push_back(std::move(*fault));
    return grid;
  }
  const std::string& decoded = std::get<std::string>(text);
  const char separator = FindSeparator(decoded);
  CsvRows parsed = ParseCsv(decoded, separator == 0 ? ';' : separator);
  for (CsvRow& row : parsed.rows)
    grid.records.push_back({.row = row.row, .cells = std::move(row.fields)});
  if (parsed.quote_fault_row)
    grid.faults.push_back({.kind = Kind::Quotes, .row = *parsed.quote_fault_row});
  return grid;
}

}  // namespace tallerion
