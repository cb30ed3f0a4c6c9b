#include "questions/ods_reader.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <variant>

#include "questions/workbook_xml.h"
#include "questions/xlsx_reader.h"

namespace tallerion {

namespace {

constexpr std::string_view kOdsType = "application/vnd.oasis.opendocument.spreadsheet";

// A repeat count as written; a missing or odd one is 1, and none passes the sheet's size.
int Repeats(std::optional<std::string_view> text, int most) {
  if (!text)
    return 1;
  long long count = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
  if (error != std::errc() || end != text->data() + text->size() || count < 1)
    return 1;
  return static_cast<int>(std::min<long long>(count, most));
}

class ContentReader : public XmlReader {
 public:
  void Start(std::string_view name, const XmlAttributes& attributes) override {
    if (annotation_ > 0) {
      annotation_ += name == "annotation" ? 1 : 0;
      return;
    }
    if (name == "table") {
      ++tables_;
    } else if (tables_ != 1) {
      return;
    } else if (name == "table-row") {
      grid.StartRow(grid.NextRow());
      row_repeats_ = Repeats(attributes.Get("number-rows-repeated"), kMaxSheetRow);
      column_ = 0;
    } else if (name == "table-cell" || name == "covered-table-cell") {
      in_cell_ = true;
      text_.clear();
      paragraphs_ = 0;
      cell_repeats_ = Repeats(attributes.Get("number-columns-repeated"), kMaxColumns);
      // A number is taken by its value, unless the cell holds an error whose number is a stand-in.
      const auto type = attributes.Get("value-type", ":office:");
      const auto shown_type = attributes.Get("value-type", "calcext");
      number_.reset();
      if (type == "float" && (!shown_type || shown_type == "float")) {
        if (const auto value = attributes.Get("value", ":office:"))
          number_ = SpreadsheetNumber(*value);
      }
    } else if (!in_cell_) {
      return;
    } else if (name == "annotation") {
      annotation_ = 1;
    } else if (name == "p" || name == "h") {
      if (paragraphs_++ > 0)
        text_ += '\n';
    } else if (name == "s") {
      text_.append(static_cast<std::size_t>(Repeats(attributes.Get("c"), 1024)), ' ');
    } else if (name == "tab") {
      text_ += '\t';
    } else if (name == "line-break") {
      text_ += '\n';
    }
  }

  void End(std::string_view name) override {
    if (annotation_ > 0) {
      annotation_ -= name == "annotation" ? 1 : 0;
      return;
    }
    if (name == "table") {
      done_ = tables_-- == 1;
    } else if (tables_ != 1) {
      return;
    } else if (name == "table-cell" || name == "covered-table-cell") {
      in_cell_ = false;
      std::string cell = number_ ? std::move(*number_) : std::move(text_);
      if (!TidyCell(cell).empty()) {
        for (int copy = 0; copy < cell_repeats_ && !grid.Full(); ++copy)
          grid.PutCell(column_ + static_cast<std::size_t>(copy), cell);
      }
      column_ += static_cast<std::size_t>(cell_repeats_);
    } else if (name == "table-row") {
      grid.EndRow(row_repeats_);
    }
  }

  void Text(std::string_view text) override {
    if (in_cell_ && annotation_ == 0 && paragraphs_ > 0)
      text_ += text;
  }

  bool Done() const override { return done_ || grid.Full(); }

  SheetGridBuilder grid;

 private:
  static constexpr int kMaxColumns = 16384;
  int tables_ = 0;
  int annotation_ = 0;
  int row_repeats_ = 1;
  int cell_repeats_ = 1;
  int paragraphs_ = 0;
  std::size_t column_ = 0;
  bool in_cell_ = false;
  bool done_ = false;
  std::string text_;
  std::optional<std::string> number_;
};

}  // namespace

bool IsOds(const WorkbookArchive& archive) {
  if (!archive.Has("content.xml"))
    return false;
  const auto type = archive.Read("mimetype");
  const auto* text = std::get_if<std::string>(&type);
  return text == nullptr || text->starts_with(kOdsType);
}

SheetGrid ReadOds(const WorkbookArchive& archive) {
  SheetGrid refused;
  auto content = archive.Read("content.xml");
  if (const auto* problem = std::get_if<WorkbookProblem>(&content)) {
    refused.problem = *problem;
    return refused;
  }
  ContentReader reader;
  if (const auto problem = ParseWorkbookXml(std::get<std::string>(content), reader)) {
    refused.problem = *problem;
    return refused;
  }
  return reader.grid.Finish();
}

}  // namespace tallerion
